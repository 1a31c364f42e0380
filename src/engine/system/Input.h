#pragma once

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Singleton.h"

namespace engine {

/// The one pointer (a finger or the mouse) and the back key, as they stand in this frame.
class Input : public Singleton<Input> {
public:
    enum class Event { Press, Move, Release, Back };

    static bool PointerPressed() { return instance->pressed_; }
    /// From the frame of the press until the frame before the release.
    static bool PointerHeld() { return instance->held_; }
    static bool PointerReleased() { return instance->released_; }
    /// In pixels of the play view, from its bottom left corner.
    static Vec2 PointerPosition() { return instance->position_; }
    static bool BackReleased() { return instance->back_; }

    /// Queues what the player did. A frame sees one press or release at most, so the quickest tap is never lost.
    void Push(Event event, Vec2 position = {}) { queue_.push_back({event, position}); }
    void BeginFrame();

private:
    struct Queued {
        Event event;
        Vec2 position;
    };

    void Apply(Queued queued);

    std::vector<Queued> queue_;
    Vec2 position_;
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    bool back_ = false;
};

/// The play view, which is all that the game knows of the display. It is always 16:9.
class Screen : public Singleton<Screen> {
public:
    static constexpr float kAspect = 16.f / 9;

    explicit Screen(Vec2 size) : size_(size) {}

    /// In pixels.
    static Vec2 Size() { return instance->size_; }
    void Resize(Vec2 size) { size_ = size; }

private:
    Vec2 size_;
};

}  // namespace engine
