#pragma once

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/Device.h"
#include "engine/time/Time.h"

namespace drive {

enum class Calendar {
    /// Follows the game's own clock from a date of its own, so that every run sees the same dates.
    Virtual,
    /// The machine's, so that a save that the real game goes on with holds no date of the future.
    Machine,
};

/// A machine that is no more than the game needs.
class VirtualDevice : public engine::Device {
public:
    VirtualDevice(std::string language, Calendar calendar) : language_(std::move(language)), calendar_(calendar) {}

    /// The date at which a virtual calendar begins. A test may move it, to let hours pass at once.
    std::int64_t startDate = 1'800'000'000;
    bool quitAsked = false;
    std::string uniqueId = "virtual-device";
    /// What the game put on the clipboard, and the links that it opened.
    std::string clipboard;
    std::vector<std::string> openedLinks;

    std::string SystemLanguage() const override { return language_; }
    std::int64_t SecondsSince1970() const override {
        if (calendar_ == Calendar::Machine) return std::time(nullptr);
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
    Calendar calendar_;
};

}  // namespace drive
