#pragma once

#include "engine/animation/Animator.h"
#include "game/core/Spawn.h"

namespace game {

/// A ring that follows a fighter until he falls, or a dropped weapon until it is gone. Values: the `Subject`.
class HUD_TargetingCircle : public Component, public Spawnable {
public:
    enum class Subject { Character, Weapon };

    HUD_TargetingCircle() : Spawnable(1, Target::Needed) {}

    void Init(const Spawn& spawn) override;

private:
    Routine IE_Show(Ref<Transform> TF_Target, const Animator* AT_Character);
};

}  // namespace game
