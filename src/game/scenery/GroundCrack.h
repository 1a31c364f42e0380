#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "game/Game.h"

namespace game {

/// The mark that a hard hit leaves on the floor for a few seconds.
class GroundCrack : public Component {
public:
    static constexpr int kPictureCount = 4;

    SpriteRenderer* sr = nullptr;

    void OnEnable() override;

private:
    Routine IE_Show();
};

}  // namespace game
