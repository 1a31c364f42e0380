#pragma once

#include "content/Building.h"
#include "engine/particles/ParticleSystem.h"
#include "game/fighters/Humanoid.h"
#include "game/fighters/rig/Figure.h"
#include "game/fighters/rig/Ornament.h"

namespace content {

/// `order` places it among the `FigureOrder`s.
inline Ornament& AddOrnament(Humanoid& fighter, std::string_view picture, Ornament::Mount mount, int order) {
    auto& ornament = fighter.at->Object().Add<Ornament>();
    ornament.at = fighter.at;
    ornament.sprite = Picture(picture);
    ornament.mount = mount;
    ornament.sortingLayer = fighter.sortingLayer;
    ornament.sortingOrder = order;
    return ornament;
}

/// Particles of one of the effects under assets/effects, on the object.
inline ParticleSystem& AddEffect(GameObject& object, const std::string& effect, SortingLayer layer, int order) {
    auto& particles = object.Add<ParticleSystem>(effect);
    particles.sortingLayer = layer;
    particles.sortingOrder = order;
    return particles;
}

}  // namespace content
