#pragma once

#include "engine/animation/PropertyAnimator.h"
#include "game/Game.h"

namespace game {

class Humanoid;

/// The fifth gem boss's buckler, made anew at every arming and hung on his hand. A motor spins its orb, and on a
/// hard landing it fires its five plates.
class MechShield : public Component {
public:
    static constexpr std::string_view kSpinAttack = "MechShieldSpinAttack";
    static constexpr std::string_view kRelease = "MechShieldRelease";

    /// The part that spins.
    Transform* TF_CenterOrb = nullptr;
    PropertyAnimator* at = nullptr;
    /// In degrees a second; below 0 it turns clockwise.
    float rotationSpeed = 0;

    void Init(Humanoid& parent);
    /// The plates fly out in a fan from the floor below it.
    void Shoot(float speed, int power) const;

    // Events of its clips
    void AttackingNowOFF();
    static void PlaySoundMechShield();
    static void PlaySound(int sound);

private:
    Routine IE_RotateCenterOrb();

    Humanoid* SCRT_Parent = nullptr;
};

}  // namespace game
