/*
 * Splits a line into words at once, then hands them out through one cursor that only moves
 * forward. The typed readers build on Text, which takes a word before it is checked, so a rejected
 * one is already consumed. Accept moves on only when the word matches.
 */
#include "drive/Words.h"

#include <fmt/core.h>

#include <charconv>
#include <iomanip>
#include <optional>
#include <sstream>

#include "drive/Session.h"

namespace drive {
namespace {

constexpr float kLargestNumber = 1e7f;

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so 12px is no number.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // Only a # at the start of a word ends the line: a#b is one word.
    while ((stream >> std::ws).good() && stream.peek() != '#') {
        // Peeked before the read, which strips the quotes.
        Word& word = words_.emplace_back(Word{.quoted = stream.peek() == '"'});
        if (!(stream >> std::quoted(word.text))) throw DriveError("a quote is not closed");
    }
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw DriveError(fmt::format("\"{}\" is one word too many", words_[next_].text));
}

bool Words::Accept(std::string_view word) {
    if (AtEnd() || words_[next_].text != word) return false;
    ++next_;
    return true;
}

const std::string& Words::Text() {
    if (AtEnd()) throw DriveError("a word is missing");
    return words_[next_++].text;
}

int Words::Int(int min, int max) {
    const std::string& text = Text();
    const std::optional<int> value = Parse<int>(text);
    if (value && *value >= min && *value <= max) return *value;
    throw DriveError(fmt::format("\"{}\" is not a whole number from {} to {}", text, min, max));
}

float Words::Number() {
    const std::string& text = Text();
    const std::optional<float> value = Parse<float>(text);
    // NaN fails this comparison, and infinity is over the limit.
    if (value && std::abs(*value) <= kLargestNumber) return *value;
    throw DriveError(fmt::format("\"{}\" is not a usable number", text));
}

double Words::Seconds() {
    const float seconds = Number();
    if (seconds < 0) throw DriveError("time cannot run backwards");
    return seconds;
}

engine::Vec2 Words::Point() {
    // Braces evaluate from left to right, so the first word is always the first coordinate.
    return {Number(), Number()};
}

engine::Store::Value Words::StoreValue() {
    const std::string& text = Text();
    // Text has already moved the cursor past the word.
    if (words_[next_ - 1].quoted) return text;
    if (const auto whole = Parse<int>(text)) return *whole;
    // 3000000001 fits a long long but not an int; without this line it would reach the float below
    // and be stored rounded.
    if (Parse<long long>(text)) throw DriveError(fmt::format("{} does not fit in the store", text));
    // The words nan and inf parse as floats, yet stay texts.
    if (const auto fraction = Parse<float>(text); fraction && std::isfinite(*fraction)) return *fraction;
    return text;
}

}  // namespace drive
