#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"

namespace engine {

/// The view of the stage, centred on its object. A scene has one at most.
class Camera : public Component, public Singleton<Camera> {
public:
    /// Half the height of the view in world units: the zoom.
    float orthographicSize = 5;

    Rect View() const;
    /// From pixels of the play view, counted from its bottom left corner.
    Vec2 ScreenToWorld(Vec2 pixel) const;
    /// To 0..1 across the view.
    Vec2 WorldToViewport(Vec2 point) const;
};

}  // namespace engine
