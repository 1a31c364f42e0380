/*
 * Reads TOML text into a tree of `Data` and hands out its values with their types checked. `Parse`
 * first runs `NestingScan` over the raw text, then the toml++ parser, and `DataReader` copies the
 * parser's nodes, so the tree does not depend on them afterwards. Each `Data` carries its file,
 * line and path, from which `Fail` builds the message of the `AssetError` it throws. The getters
 * call it for a value of the wrong kind, so their callers need no check of their own.
 */
#include "engine/data/Data.h"

#include "engine/ui/Utf8.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <charconv>
#include <limits>
#include <optional>

namespace engine {
namespace {

/// The parser and the reader below go a level deeper for each part of a dotted key or a table's name, as for each
/// list or inline table. The parser limits only the latter, so a key of thousands of parts would run them off the
/// end of the stack: the whole file is held to that limit before it is parsed.
constexpr std::size_t kDeepest = TOML_MAX_NESTED_VALUES;

/// Walks a file as the parser will, counting only how deep each value stands.
class NestingScan {
public:
    explicit NestingScan(std::string_view toml) : toml_(toml) {}

    /// The first line that nests deeper than `kDeepest`, if any does.
    std::optional<int> LineTooDeep() {
        // `Take` may carry `at_` over a whole comment or string. It leaves it on the last letter
        // used, and the loop steps on from there.
        for (; at_ < toml_.size(); ++at_) {
            Take(toml_[at_]);
            if (depth_ > kDeepest) return line_;
        }
        return std::nullopt;
    }

private:
    // A list or inline table that is not closed yet, with the depth to go back to when it is.
    struct Open {
        char bracket;
        std::size_t depthOutside;
    };

    void Take(char letter) {
        switch (letter) {
            case '\n': return EndLine();
            case '#': return SkipPast("\n", false, true);
            case '"': return SkipString("\"", true);
            case '\'': return SkipString("'", false);
            case '.':
                // Only in a key or a header does a dot part names; in a value such as 0.5 it adds
                // no depth.
                if (inKey_ || inHeader_) ++depth_;
                return;
            case '=': inKey_ = false; return;
            case '[':
            case '{': return OpenWith(letter);
            case ']':
            case '}': return Close();
            case ',':
                // The next key of an inline table starts level with the first. In `a = { b.c = 1,
                // d = 2 }` the depth is 1 after the brace, 2 after the dot and 1 again from the
                // comma. In a list the next item already stands at the right depth.
                if (!open_.empty() && open_.back().bracket == '{') {
                    inKey_ = true;
                    depth_ = open_.back().depthOutside + 1;
                }
                return;
            default: return;
        }
    }

    void EndLine() {
        ++line_;
        // A line break inside an open list or inline table ends neither the value nor its depth.
        if (!open_.empty()) return;
        inKey_ = true;
        inHeader_ = false;
        depth_ = tableDepth_;
    }

    void OpenWith(char bracket) {
        if (inHeader_) return;  // the second bracket of [[list.of.tables]]
        // Where a key could stand, a bracket opens a table header, and its name counts from the
        // root of the file. After an equals sign or inside a list it opens a value.
        if (open_.empty() && inKey_) {
            inHeader_ = true;
            inKey_ = false;
            depth_ = 0;
            return;
        }
        open_.push_back({bracket, depth_});
        ++depth_;
        inKey_ = bracket == '{';
    }

    void Close() {
        if (inHeader_) {
            inHeader_ = false;
            // Every line after the header starts from this depth, until the next header.
            tableDepth_ = depth_;
            return;
        }
        // The second closing bracket of [[list.of.tables]] comes here with nothing open, as the
        // first has already ended the header.
        if (open_.empty()) return;
        depth_ = open_.back().depthOutside;
        open_.pop_back();
        inKey_ = false;
    }

    /// Skips a quoted key or text, which may hold dots and brackets of its own.
    void SkipString(std::string_view quote, bool escapes) {
        // Near the end of the file `substr` gives fewer than three letters, which compare as
        // unequal.
        const bool multiline = toml_.substr(at_, 3) == std::string(3, quote[0]);
        if (multiline) {
            at_ += 3;
            return SkipPast(std::string(3, quote[0]), escapes, false);
        }
        ++at_;
        SkipPast(quote, escapes, true);
    }

    /// Leaves `at_` on the last letter of `end`, or before the line's end when `endsWithTheLine`.
    void SkipPast(std::string_view end, bool escapes, bool endsWithTheLine) {
        for (; at_ < toml_.size(); ++at_) {
            // A backslash takes the next letter with it, so an escaped quote does not end the
            // text. A line break skipped this way is counted here, since `EndLine` will not see
            // it.
            if (escapes && toml_[at_] == '\\') {
                if (at_ + 1 < toml_.size() && toml_[at_ + 1] == '\n') ++line_;
                ++at_;
                continue;
            }
            if (toml_[at_] == '\n') {
                if (endsWithTheLine) {
                    // One step back, so that the loop in `LineTooDeep` lands on the line break
                    // itself and `EndLine` counts it and resets the key.
                    --at_;
                    return;
                }
                ++line_;
            }
            if (toml_.substr(at_, end.size()) == end) {
                at_ += end.size() - 1;
                return;
            }
        }
    }

    std::string_view toml_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::vector<Open> open_;
    /// How deep the entries of the latest table header stand.
    std::size_t tableDepth_ = 0;
    std::size_t depth_ = 0;
    // A file begins where a key or a header may stand.
    bool inKey_ = true;
    bool inHeader_ = false;
};

}  // namespace

struct DataReader {
    const std::string& fileName;

    Data Read(const toml::node& node, const std::string& entry) const {
        Data data;
        data.place_ = fmt::format("{}:{}: {}", fileName, node.source().begin.line, entry.empty() ? "the file" : entry);
        if (const auto* table = node.as_table()) {
            data.value_ = Data::Table{};
            // toml++ walks a table in the order of its keys, not of the file. `Find` depends on
            // that order.
            for (const auto& [key, item] : *table) {
                const std::string name(key.str());
                data.items_.push_back(Read(item, entry.empty() ? name : fmt::format("{}.{}", entry, name)));
                data.items_.back().key_ = name;
            }
        } else if (const auto* list = node.as_array()) {
            // The size before the item is added is the item's own index.
            for (const auto& item : *list)
                data.items_.push_back(Read(item, fmt::format("{}[{}]", entry, data.items_.size())));
        } else {
            ReadScalar(node, data);
        }
        return data;
    }

    static void ReadScalar(const toml::node& node, Data& data) {
        if (node.is_boolean()) {
            data.value_ = node.as_boolean()->get();
        } else if (node.is_integer()) {
            data.value_ = static_cast<long long>(node.as_integer()->get());
        } else if (node.is_floating_point()) {
            data.value_ = node.as_floating_point()->get();
        } else if (node.is_string()) {
            data.value_ = node.as_string()->get();
        } else {
            data.Fail("is a date or a time");
        }
    }
};

Data Data::Parse(std::string_view toml, const std::string& fileName) {
    if (const std::optional<int> line = NestingScan(toml).LineTooDeep()) {
        throw AssetError(
            fmt::format("{}:{}: the entries here are nested more than {} tables or lists deep, which no "
                        "file of the game needs",
                        fileName, *line, kDeepest));
    }
    // Only the parser's own error is translated here. An `AssetError` from the reader, as for a
    // date, passes through as it is.
    try {
        return DataReader{fileName}.Read(toml::parse(toml), "");
    } catch (const toml::parse_error& error) {
        throw AssetError(fmt::format("{}:{}: {}", fileName, error.source().begin.line, error.description()));
    }
}

int Data::Int() const {
    const auto* number = std::get_if<long long>(&value_);
    // A number with a fraction part is refused even if it is 1.0, and so is a whole one that an
    // `int` cannot hold, such as 3000000000.
    if (!number || !std::in_range<int>(*number)) Fail("is not a whole number");
    return static_cast<int>(*number);
}

float Data::Float() const {
    // A file may leave out the point: 1 reads as 1.0.
    if (const auto* whole = std::get_if<long long>(&value_)) return static_cast<float>(*whole);
    const auto* number = std::get_if<double>(&value_);
    // Written as a negation so that NaN, for which each comparison is false, fails too. Infinity
    // and numbers beyond the range of a `float`, such as 1e39, fail as well.
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) Fail("is not a number");
    return static_cast<float>(*number);
}

bool Data::Bool() const {
    if (!std::holds_alternative<bool>(value_)) Fail("is neither true nor false");
    return std::get<bool>(value_);
}

const std::string& Data::Text() const {
    if (!IsText()) Fail("is not a text");
    return std::get<std::string>(value_);
}

Vec2 Data::Point() const {
    if (!IsList() || items_.size() != 2) Fail("is not a pair [x, y]");
    return {items_[0].Float(), items_[1].Float()};
}

Color Data::Colour() const {
    const std::string& text = Text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is checked before any letter is looked at. At most eight digits remain, which fit
    // into 32 bits, and a letter that is no hex digit stops `from_chars` short of `end`.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, bits, 16).ptr != end) {
        Fail("is not a colour like \"#FFC53D\"");
    }
    // With nine letters the last two are the alpha: "#FFC53D80" leaves FFC53D after the shift, and
    // 0x80 gives 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8).WithAlpha(static_cast<float>(bits & 0xFF) / 255);
}

std::span<const Data> Data::Items() const {
    if (!IsList() && !IsTable()) Fail("is neither a list nor a table");
    return items_;
}

const Data& Data::operator[](std::string_view key) const {
    const Data* entry = Find(key);
    if (!entry) Fail(fmt::format("has no entry \"{}\"", key));
    return *entry;
}

const Data& Data::At(std::size_t index) const {
    // `Items` has already refused a value that is neither list nor table. The message counts from
    // 1: asking for index 1 of a single item says that 2 are needed.
    if (index >= Items().size()) Fail(fmt::format("needs at least {} items", index + 1));
    return items_[index];
}

const Data* Data::Find(std::string_view key) const {
    // Null means only that the key is absent. Asking something other than a table is an error, so
    // the two are not confused.
    if (!IsTable()) Fail("is not a table");
    // A binary search, which is right only while the items stay sorted by key, as the reader adds
    // them.
    const auto entry =
        std::ranges::lower_bound(items_, key, {}, [](const Data& item) { return std::string_view(item.key_); });
    return entry != items_.end() && entry->key_ == key ? &*entry : nullptr;
}

// The fallback, here and in the two below, stands in only for an absent entry. One that is present
// with the wrong type still fails.
int Data::IntOr(std::string_view key, int fallback) const {
    const Data* entry = Find(key);
    return entry ? entry->Int() : fallback;
}

float Data::FloatOr(std::string_view key, float fallback) const {
    const Data* entry = Find(key);
    return entry ? entry->Float() : fallback;
}

bool Data::BoolOr(std::string_view key, bool fallback) const {
    const Data* entry = Find(key);
    return entry ? entry->Bool() : fallback;
}

// Catches a misspelt optional entry, which would otherwise go unnoticed while its fallback is
// used: `lenght = 2` would leave a state 1 second long.
void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Data& entry : Items()) {
        if (std::ranges::find(keys, entry.key_) == keys.end()) entry.Fail("is not a known entry");
    }
}

namespace {

/// A message goes to the terminal and onto the screen, where a control character in a value could do more than show.
std::string Printable(std::string_view text) {
    std::string shown;
    for (const char letter : text) {
        // The cast keeps a negative `char` from being written as a negative number. A control
        // character of value 27 appears as \x1b.
        shown +=
            IsControl(letter) ? fmt::format("\\x{:02x}", static_cast<unsigned char>(letter)) : std::string(1, letter);
    }
    return shown;
}

}  // namespace

void Data::Fail(std::string_view problem) const {
    std::string shown;
    // The value has one type at a time, so at most one of these four applies. For a list or a
    // table `shown` stays empty, and the message names only the place and the problem.
    if (const auto* text = std::get_if<std::string>(&value_)) shown = fmt::format(" = \"{}\"", Printable(*text));
    if (const auto* whole = std::get_if<long long>(&value_)) shown = fmt::format(" = {}", *whole);
    if (const auto* number = std::get_if<double>(&value_)) shown = fmt::format(" = {}", *number);
    if (const auto* flag = std::get_if<bool>(&value_)) shown = fmt::format(" = {}", *flag);
    throw AssetError(fmt::format("{}{} {}", place_, shown, problem));
}

}  // namespace engine
