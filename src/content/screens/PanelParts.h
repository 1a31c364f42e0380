#pragma once

// What the panels that open from the title have in common.

#include "content/screens/Widgets.h"
#include "game/screens/Carousel.h"
#include "game/screens/PickOrLockButton.h"

namespace content {

/// A hidden screen that all but covers the demonstration. Its way out is named "<name>Back".
GameObject& AddPanel(GameObject& canvas, const std::string& name, std::function<void()> close);

/// A part of a panel that slides into place from an offset whenever it appears.
GameObject& AddSliding(GameObject& parent, std::string name, Vec2 position, Vec2 from);

/// The square with two corners cut, or its "frame".
Image& AddSquare(GameObject& parent, std::string_view picture, float size, Color color);

/// Adds a window in which the returned object, which is to carry a carousel, is dragged.
GameObject& AddCarouselWindow(GameObject& panel, Box window, ScrollView::Axis axis);
void LinkToItsWindow(Carousel& carousel);
/// The next pan of a carousel, named "<name><index>".
GameObject& AddPan(Carousel& carousel, std::string_view name, float size);

/// `icon` is what the button shows while it is not locked.
PickOrLockButton AddPickOrLockButton(GameObject& parent, std::string name, const Sprite* icon, Vec2 centre,
                                     Carousel& carousel);

}  // namespace content
