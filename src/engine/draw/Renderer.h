#pragma once

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Painter;

/// Back to front. The game names the values.
enum class SortingLayer : std::uint8_t {};

/// Anything that is drawn in a colour, on the stage or on the canvas.
class Visual : public Component {
public:
    Color color;

    /// The colour, faded by the opacity of the object and its parents.
    Color ShownColor() const { return color.WithAlpha(color.a * tf->WorldOpacity()); }
};

/// Draws on the stage while it is live: by layer, then by order, then by the age of its object. Within a layer,
/// the renderers under an object that `sortsAsOne` stay together, in their own order, at order 0.
class Renderer : public Visual {
public:
    SortingLayer sortingLayer{};
    int sortingOrder = 0;

    /// Frames may go undrawn, so this must change nothing that the game reads.
    virtual void Draw(Painter& painter) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
