#pragma once

// What the builders of templates share. A builder adds components and children to an object and links them;
// the behaviour itself is in game/, and the numbers that are ours to tune are in assets/.

#include "engine/data/Assets.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Layers.h"

namespace content {

using namespace game;

inline SpriteRenderer& AddSprite(GameObject& object, const Sprite* sprite, SortingLayer layer, int order = 0) {
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

/// `size` is that of a box, or the radius of a circle. The whole object is put on the layer.
template <class Shape, class Size>
Shape& AddSolid(GameObject& object, Size size, Layer layer = Layers::Bodies) {
    object.layer = layer;
    return object.Add<Shape>(size);
}

template <class Shape, class Size>
Shape& AddTrigger(GameObject& object, Size size, Layer layer) {
    Shape& collider = AddSolid<Shape>(object, size, layer);
    collider.isTrigger = true;
    return collider;
}

}  // namespace content
