#pragma once

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

/// A broken or missing asset. It stops the start; its message names the file, the entry and the value.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a data file that knows where it stands. Whatever is missing or of the wrong type is an `AssetError`.
class Data {
public:
    static Data Parse(std::string_view toml, const std::string& fileName);

    int Int() const;
    float Float() const;
    bool Bool() const;
    const std::string& Text() const;
    /// Written as [x, y].
    Vec2 Point() const;
    /// Written as "#RRGGBB" or "#RRGGBBAA".
    Color Colour() const;

    /// The value that goes with this text.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        for (const auto& [text, value] : choices) {
            if (text == Text()) return value;
        }
        Fail("is not one of the known choices");
    }

    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsList() const { return std::holds_alternative<List>(value_); }
    bool IsTable() const { return std::holds_alternative<Table>(value_); }

    /// The items of a list, or the entries of a table in the order of their keys.
    std::span<const Data> Items() const;
    /// The key of a table's entry.
    const std::string& Key() const { return key_; }
    const Data& operator[](std::string_view key) const;
    const Data& At(std::size_t index) const;
    /// An entry that may be left out.
    const Data* Find(std::string_view key) const;

    int IntOr(std::string_view key, int fallback) const;
    float FloatOr(std::string_view key, float fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;

    /// Catches a misspelt key in a table whose entries may be left out.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend struct DataReader;

    struct List {};
    struct Table {};

    std::variant<List, Table, bool, long long, double, std::string> value_;
    std::vector<Data> items_;
    std::string key_;
    std::string place_;
};

}  // namespace engine
