#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/system/Analytics.h"

namespace platform {

/// Keeps the game's events on the player's own machine, one JSON object a line, so that they can be read, counted
/// or thrown away with the plainest tools.
class AnalyticsFile : public engine::Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Without a folder the events are dropped.
    explicit AnalyticsFile(std::optional<std::filesystem::path> folder);

    /// Adds the event's line whole, or nothing.
    void Send(const Event& event) override;

    /// What the player should be told, once. It has been logged already.
    std::optional<std::string> TakeNews() { return std::exchange(news_, std::nullopt); }

    /// One event as its line, without the line break.
    static std::string LineOf(const Event& event, std::int64_t secondsSince1970);

private:
    std::optional<std::filesystem::path> file_;
    bool failing_ = false;
    std::optional<std::string> news_;
};

}  // namespace platform
