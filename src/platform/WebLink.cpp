#include "platform/WebLink.h"

#include <algorithm>

namespace platform {
namespace {

bool StartsWithoutCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::ranges::equal(text.substr(0, start.size()), start, [](char letter, char lower) {
               // Only the text's letter is lowered, so the start must be given in lower case.
               return (letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter) == lower;
           });
}

}  // namespace

bool IsWebLink(std::string_view text) {
    const std::size_t schemeLength = StartsWithoutCase(text, "https://")  ? 8
                                     : StartsWithoutCase(text, "http://") ? 7
                                                                          : 0;
    return schemeLength > 0 && text.size() > schemeLength &&
           std::ranges::all_of(text, [](unsigned char letter) { return letter > ' ' && letter < 0x7F; });
}

}  // namespace platform
