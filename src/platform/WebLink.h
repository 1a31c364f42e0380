#pragma once

#include <string_view>

namespace platform {

/// Whether a text is a page on the web that can be handed to the machine's opener and copied as it is: http or
/// https, and nothing but the printable letters of a link, so that it can neither run anything nor be taken for
/// more than one argument or line.
bool IsWebLink(std::string_view text);

}  // namespace platform
