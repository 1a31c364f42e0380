#pragma once

#include <filesystem>
#include <optional>

#include "engine/system/Analytics.h"

namespace platform {

/// Keeps the game's events on the player's own machine, one JSON object a line, so that they can be read, counted
/// or thrown away with the plainest tools.
class AnalyticsFile : public engine::Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Without a folder the events are dropped.
    explicit AnalyticsFile(std::optional<std::filesystem::path> folder);

    void Send(const Event& event) override;

    /// One event as its line, without the line break.
    static std::string LineOf(const Event& event, std::int64_t secondsSince1970);

private:
    std::optional<std::filesystem::path> file_;
    bool failing_ = false;
};

}  // namespace platform
