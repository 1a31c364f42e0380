#pragma once

#include <array>

#include "engine/draw/Sprite.h"
#include "game/Game.h"
#include "game/core/data/Counts.h"

namespace game {

/// Opens the first scene: a breath of darkness, then the intro.
class Title : public Component {
public:
    GameObject* GO_Intro = nullptr;
    /// What the intro shows, and the sky of each area, of which the next scene opens on one.
    const Sprite* introSky = nullptr;
    const Sprite* logo = nullptr;
    std::array<const Sprite*, kAreaCount> areaSkies{};

    void Start() override { StartRoutine(IE_Start()); }

private:
    Routine IE_Start();
    static void GetDeviceLanguage();
    void ForeseePictures() const;
};

}  // namespace game
