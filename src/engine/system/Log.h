#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine::Log {

enum class Level { Info, Error };

void Write(Level level, std::string_view line);

/// How many errors have been logged since the engine started.
int ErrorCount();
void ResetErrorCount();

template <class... Values>
void Info(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void Error(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Error, fmt::format(format, std::forward<Values>(values)...));
}

}  // namespace engine::Log
