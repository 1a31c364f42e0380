#include "engine/data/Data.h"

#include "engine/ui/Utf8.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <charconv>
#include <limits>

namespace engine {

struct DataReader {
    const std::string& fileName;

    Data Read(const toml::node& node, const std::string& entry) const {
        Data data;
        data.place_ = fmt::format("{}:{}: {}", fileName, node.source().begin.line, entry.empty() ? "the file" : entry);
        if (const auto* table = node.as_table()) {
            data.value_ = Data::Table{};
            for (const auto& [key, item] : *table) {
                const std::string name(key.str());
                data.items_.push_back(Read(item, entry.empty() ? name : fmt::format("{}.{}", entry, name)));
                data.items_.back().key_ = name;
            }
        } else if (const auto* list = node.as_array()) {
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
    try {
        return DataReader{fileName}.Read(toml::parse(toml), "");
    } catch (const toml::parse_error& error) {
        throw AssetError(fmt::format("{}:{}: {}", fileName, error.source().begin.line, error.description()));
    }
}

int Data::Int() const {
    const auto* number = std::get_if<long long>(&value_);
    if (!number || !std::in_range<int>(*number)) Fail("is not a whole number");
    return static_cast<int>(*number);
}

float Data::Float() const {
    if (const auto* whole = std::get_if<long long>(&value_)) return static_cast<float>(*whole);
    const auto* number = std::get_if<double>(&value_);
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
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, bits, 16).ptr != end) {
        Fail("is not a colour like \"#FFC53D\"");
    }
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
    if (index >= Items().size()) Fail(fmt::format("needs at least {} items", index + 1));
    return items_[index];
}

const Data* Data::Find(std::string_view key) const {
    if (!IsTable()) Fail("is not a table");
    const auto entry =
        std::ranges::lower_bound(items_, key, {}, [](const Data& item) { return std::string_view(item.key_); });
    return entry != items_.end() && entry->key_ == key ? &*entry : nullptr;
}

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
        shown +=
            IsControl(letter) ? fmt::format("\\x{:02x}", static_cast<unsigned char>(letter)) : std::string(1, letter);
    }
    return shown;
}

}  // namespace

void Data::Fail(std::string_view problem) const {
    std::string shown;
    if (const auto* text = std::get_if<std::string>(&value_)) shown = fmt::format(" = \"{}\"", Printable(*text));
    if (const auto* whole = std::get_if<long long>(&value_)) shown = fmt::format(" = {}", *whole);
    if (const auto* number = std::get_if<double>(&value_)) shown = fmt::format(" = {}", *number);
    if (const auto* flag = std::get_if<bool>(&value_)) shown = fmt::format(" = {}", *flag);
    throw AssetError(fmt::format("{}{} {}", place_, shown, problem));
}

}  // namespace engine
