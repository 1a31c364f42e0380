#pragma once

#include "content/Building.h"
#include "engine/particles/ParticleSystem.h"
#include "game/fighters/Humanoid.h"
#include "game/fighters/rig/Figure.h"
#include "game/fighters/rig/Ornament.h"

namespace content {

/// Where the bosses' ornaments are drawn among the parts of the figure.
namespace OrnamentOrder {
inline constexpr int kBehindBody = FigureOrder::kBody - 1;
inline constexpr int kOnBody = FigureOrder::kBody + 1;
inline constexpr int kOnNearArm = FigureOrder::kNearArm + 1;
}  // namespace OrnamentOrder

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
