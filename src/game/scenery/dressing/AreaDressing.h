#pragma once

#include <array>
#include <vector>

#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Stage.h"
#include "game/core/data/Sprites.h"
#include "game/scenery/dressing/EndlessScatter.h"
#include "game/scenery/dressing/EndlessStrip.h"
#include "game/scenery/dressing/GradientBand.h"
#include "game/scenery/dressing/StarField.h"

namespace game {

/// The colours of a sky, from the top of the view down.
struct SkyColours {
    Color top;
    Color upper;
    Color lower;
    Color horizon;
};

/// What makes an area's backdrop its own.
struct AreaLook {
    SkyColours sky;
    /// What the ground darkens to at the bottom of the view.
    Color depths;
    Color planetShade;
    Color planetLight;
    /// What the night lays over the sky of the day.
    SkyColours nightVeil;
    /// The tint of the land at night.
    Color moonlight;
    const Sprite* skySight = nullptr;
    const Sprite* skyline = nullptr;
    Sprites::List landmarks;
    const Sprite* floorDetail = nullptr;
};

/// Gives the backdrop the pictures and colours of the area that is shown, in the light of the hour.
class AreaDressing : public Component, public Singleton<AreaDressing> {
public:
    std::array<AreaLook, kAreaCount> looks;

    GradientBand* sky = nullptr;
    /// An aurora, a comet, shafts of light: each area has something of its own up there.
    SpriteRenderer* skySight = nullptr;
    StarField* stars = nullptr;
    SpriteRenderer* planetShade = nullptr;
    std::vector<SpriteRenderer*> ships;
    EndlessScatter* clouds = nullptr;
    EndlessStrip* skyline = nullptr;
    EndlessScatter* landmarks = nullptr;
    /// Lies over all that stands behind the fighters, and keeps it pale where they fight.
    GradientBand* haze = nullptr;
    EndlessStrip* ridge = nullptr;
    GradientBand* floorShade = nullptr;
    EndlessStrip* floorDetail = nullptr;
    /// Swallows the lower ends of the floor and of the stones in front, which only the death zoom looks down to.
    GradientBand* abyss = nullptr;

    /// A scene is drawn once before its first update.
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

    /// The area, by its 0-based index, is likely to be shown next: its pictures are made ready ahead.
    void Foresee(int index) const { engine::Stage::Foresee(this, {looks.at(index).skySight}); }

private:
    void DressSky(const AreaLook& look, const SkyColours& air, float darkness);
    void DressPlanet(const AreaLook& look, float darkness);
    void DressAir(const SkyColours& air);
    void DressLand(const AreaLook& look, const SkyColours& air, float darkness);
};

}  // namespace game
