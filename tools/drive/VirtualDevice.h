#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/system/Device.h"
#include "engine/time/Time.h"

namespace drive {

/// A machine whose calendar follows the game's own clock, so that every run sees the same dates.
class VirtualDevice : public engine::Device {
public:
    explicit VirtualDevice(std::string language) : language_(std::move(language)) {}

    /// The date at which the session begins. A test may move it, to let hours pass at once.
    std::int64_t startDate = 1'800'000'000;
    bool quitAsked = false;
    std::string uniqueId = "virtual-device";
    /// What the game put on the clipboard, and the links that it opened.
    std::string clipboard;
    std::vector<std::string> openedLinks;

    std::string SystemLanguage() const override { return language_; }
    std::int64_t SecondsSince1970() const override {
        return startDate + static_cast<std::int64_t>(engine::Time::RealNow());
    }
    std::string UniqueId() const override { return uniqueId; }
    void KeepDisplayAwake() override {}
    void Quit() override { quitAsked = true; }
    void CopyText(const std::string& text) override { clipboard = text; }
    bool OpenLink(const std::string& link) override {
        openedLinks.push_back(link);
        return true;
    }

private:
    std::string language_;
};

}  // namespace drive
