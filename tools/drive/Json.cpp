/*
 * Builds JSON text from the bottom up: `Of` turns single values into finished pieces, which `List`
 * and `Object` join without quoting them again.
 */
#include "drive/Json.h"

#include <fmt/format.h>

#include <cmath>

namespace drive::Json {

std::string Of(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        const auto code = static_cast<unsigned char>(letter);
        quoted += code < ' ' ? fmt::format("\\u{:04x}", code) : std::string(1, letter);
    }
    return quoted + '"';
}

std::string Of(int number) {
    return std::to_string(number);
}

std::string Of(float number) {
    // JSON has no infinity or NaN.
    return std::isfinite(number) ? fmt::format("{}", number) : "null";
}

std::string List(const std::vector<std::string>& items) {
    return fmt::format("[{}]", fmt::join(items, ","));
}

std::string Object(const Members& members) {
    std::vector<std::string> pairs;
    pairs.reserve(members.size());
    for (const auto& [name, value] : members) pairs.push_back(fmt::format("{}:{}", Of(name), value));
    return fmt::format("{{{}}}", fmt::join(pairs, ","));
}

}  // namespace drive::Json
