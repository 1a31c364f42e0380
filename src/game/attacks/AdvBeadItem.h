#pragma once

#include <array>

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/Game.h"

namespace game {

/// A bead for placing in a scene. It appears as two halves with lightning between them; they fly together, and the
/// whole bead then wakes the hero's lightning-ball orb when he touches it.
class AdvBeadItem : public Component {
public:
    /// A bead of any other kind gives nothing.
    static constexpr int kLightningBallOrb = 0;

    std::array<Transform*, 2> TF_Halves{};
    Transform* TF_Whole = nullptr;
    /// Tiled, so that it can be of any length.
    SpriteRenderer* SR_LightningLineEffect = nullptr;
    Collider* col = nullptr;
    int kindOfItem = kLightningBallOrb;

    void Init();

    void Start() override { Init(); }
    void OnTriggerEnter(Collider& other) override;

private:
    Routine IE_MergingTwoObjects();
    void ShowBeadSwitch(bool joined);
    void PlaceHalves(Vec2 reach);
};

}  // namespace game
