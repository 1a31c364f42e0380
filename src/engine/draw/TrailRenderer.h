#pragma once

#include <array>

#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"

namespace engine {

/// A smooth ribbon along the path of its object, which tapers and fades with age.
class TrailRenderer : public Renderer {
public:
    /// How long a point of the path lasts, in scaled seconds. 0 leaves no trail.
    float time = 0;
    /// The width at the head is `width` times `widthMultiplier`; either at 0 leaves no trail.
    float width = 1;
    float widthMultiplier = 1;
    /// Stretched along the ribbon, its right end at the head. With none the ribbon is plain colour.
    const Sprite* sprite = nullptr;
    Blend blend = Blend::Normal;

    /// Forgets the path. Switching on does so too, and the path then starts where the object is at the frame's end.
    void Clear() { count_ = 0; }

    void OnEnable() override;
    void LateUpdate() override;
    void Draw(Painter& painter) const override;

private:
    struct Point {
        Vec2 position;
        double time = 0;
    };

    static constexpr std::size_t kMostPoints = 48;

    void Prepend(Point point);

    /// The newest first. That one follows the object until it is far enough from the next.
    std::array<Point, kMostPoints> path_;
    std::size_t count_ = 0;
};

}  // namespace engine
