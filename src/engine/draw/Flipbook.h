#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace engine {

/// Shows the pictures of a folder one after another, over and over, in scaled time.
class Flipbook : public SpriteRenderer {
public:
    Flipbook(std::string_view folder, float framesPerSecond)
        : frames_(Pictures(folder)), framesPerSecond_(framesPerSecond) {}

    void OnEnable() override {
        SpriteRenderer::OnEnable();
        LateUpdate();
    }

    // The object's number shifts the count, so that copies do not flicker in step.
    void LateUpdate() override {
        sprite = frames_[(static_cast<std::size_t>(Time::Now() * framesPerSecond_) + tf->Id()) % frames_.size()];
    }

private:
    std::span<const Sprite* const> frames_;
    float framesPerSecond_;
};

}  // namespace engine
