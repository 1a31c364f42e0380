#include "platform/AnalyticsFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/system/Device.h"
#include "engine/system/Log.h"
#include "platform/Descriptor.h"
#include "platform/FileKind.h"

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

/// Why the game's lines cannot go to what stands at `file`, if there is anything there.
std::optional<std::string> Refusal(const std::filesystem::path& file) {
    std::error_code missing;
    const auto status = std::filesystem::symlink_status(file, missing);
    // A link would have the game write into whatever file it names.
    if (std::filesystem::is_symlink(status)) return "it is a link";
    if (const auto kind = NotAFile(file)) return fmt::format("it is {}", *kind);
    return std::nullopt;
}

/// Adds the line to the file whole, or leaves the file as it was. Tells what went wrong, if anything.
std::optional<std::string> Append(const std::filesystem::path& file, std::string line) {
    if (auto refusal = Refusal(file)) return refusal;
    // Looked at again once open, in case it was swapped: opening a pipe does not wait, and a link is not followed.
    constexpr int kFlags = O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    constexpr mode_t kReadableByAll = 0644;
    Descriptor descriptor(open(file.c_str(), kFlags, kReadableByAll));
    if (!descriptor.IsOpen()) return errno == ELOOP ? "it is a link" : std::strerror(errno);
    if (const auto kind = NotAFile(descriptor.Get())) return fmt::format("it is {}", *kind);
    struct stat before {};
    if (fstat(descriptor.Get(), &before) != 0) return std::strerror(errno);

    // A line that a run before left unfinished is ended, so that this one stands on a line of its own.
    char last = '\n';
    if (before.st_size > 0 && pread(descriptor.Get(), &last, 1, before.st_size - 1) == 1 && last != '\n') {
        line.insert(line.begin(), '\n');
    }
    const ssize_t written = write(descriptor.Get(), line.data(), line.size());
    if (written != static_cast<ssize_t>(line.size())) {
        const std::string problem = written < 0 ? std::strerror(errno) : "the disk is full";
        // A part of a line would join the next line into one that nobody can read.
        if (ftruncate(descriptor.Get(), before.st_size) != 0) return problem + ", and a part of a line is left";
        return problem;
    }
    if (!descriptor.Close()) return std::strerror(errno);
    return std::nullopt;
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
    const auto problem = Append(*file_, LineOf(event, engine::Device::instance->SecondsSince1970()) + '\n');
    // Only the first of a run of failures is worth telling.
    if (problem && !std::exchange(failing_, true)) {
        news_ = fmt::format("What happens in play cannot be written to {} ({}).", file_->string(), *problem);
        engine::Log::Error("{}", *news_);
    }
    if (!problem) failing_ = false;
}

}  // namespace platform
