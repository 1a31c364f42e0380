#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Each of these gives a piece of JSON, and the last two put pieces together.
namespace drive::Json {

using Members = std::vector<std::pair<std::string, std::string>>;

std::string Of(std::string_view text);
std::string Of(int number);
std::string Of(float number);
std::string List(const std::vector<std::string>& items);
std::string Object(const Members& members);

}  // namespace drive::Json
