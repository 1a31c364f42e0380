/*
 * Keeps the latest lines in a queue and rebuilds the label's text whenever the queue changes,
 * dropping old lines by a timer that runs on unscaled time.
 */
#include "game/core/dev/DebugText.h"

#include "engine/system/Input.h"

namespace game {
namespace {

constexpr std::size_t kMostLines = 20;
constexpr float kReadingSeconds = 60;
constexpr float kSecondsBetweenDrops = 10;

}  // namespace

void DebugText::Show(std::string line) {
    if (!instance) return;
    // Each new line restarts the full wait for all of them; after it, one line goes every ten
    // seconds.
    instance->removeTime_ = kReadingSeconds;
    instance->lines_.push_back(std::move(line));
    if (instance->lines_.size() > kMostLines) instance->lines_.pop_front();
    instance->Refresh();
}

void DebugText::Update() {
    removeTime_ -= Time::UnscaledDeltaTime();
    if (lines_.empty() || removeTime_ > 0) return;
    removeTime_ = kSecondsBetweenDrops;
    lines_.pop_front();
    Refresh();
}

void DebugText::SetScreen() {
    // 1920 by 1080 gives 0.5625 and sets 1; 1024 by 768 gives 0.75 and sets 0.
    const bool tallerThanWideScreen = Screen::Size().y / Screen::Size().x > 0.57f;
    canvas->matchWidthOrHeight = tallerThanWideScreen ? 0 : 1;
}

void DebugText::Refresh() {
    TXT_Debug->text.clear();
    for (const std::string& line : lines_) TXT_Debug->text += line + '\n';
}

}  // namespace game
