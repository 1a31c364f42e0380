#include "platform/AnalyticsFile.h"

#include <fmt/core.h>

#include <cstdio>
#include <memory>

#include "engine/system/Device.h"
#include "engine/system/Log.h"

namespace platform {
namespace {

/// The names are the game's own, but a text in JSON must never be able to end early.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            quoted += '\\';
            quoted += letter;
        } else if (static_cast<unsigned char>(letter) < 0x20) {
            quoted += fmt::format("\\u{:04x}", letter);
        } else {
            quoted += letter;
        }
    }
    return quoted + '"';
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::optional<std::filesystem::path> folder) {
    if (folder) file_ = *folder / kFileName;
}

std::string AnalyticsFile::LineOf(const Event& event, std::int64_t secondsSince1970) {
    std::string line = fmt::format(R"({{"time":{},"event":{})", secondsSince1970, Quoted(event.name));
    if (event.level) line += fmt::format(R"(,"level":{})", *event.level);
    if (!event.values.empty()) {
        line += R"(,"data":{)";
        for (const auto& [name, value] : event.values) {
            line += fmt::format("{}{}:{}", &name == &event.values.front().first ? "" : ",", Quoted(name), value);
        }
        line += '}';
    }
    return line + '}';
}

void AnalyticsFile::Send(const Event& event) {
    if (!file_) return;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(file_->c_str(), "a"), std::fclose);
    const std::string line = LineOf(event, engine::Device::instance->SecondsSince1970()) + '\n';
    const bool written = file && std::fwrite(line.data(), 1, line.size(), file.get()) == line.size();
    // Only the first of a run of failures is worth a line in the log.
    if (!written && !std::exchange(failing_, true)) {
        engine::Log::Info("The game's events cannot be kept in {}.", file_->string());
    }
    if (written) failing_ = false;
}

}  // namespace platform
