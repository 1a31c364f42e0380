#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighters/AttackInfo.h"

namespace game {

/// A spinning ball that hovers behind the hero's head. Its armour gauge fills in three steps; full, it can dive,
/// strike the floor with an impact zone and bounce back to its place while the gauge begins again.
class MechOrb : public Component {
public:
    enum class Gage { Empty, One, Two, Three, ReturnToIdle };

    Rigidbody* rb = nullptr;
    Animator* AT_MechOrbArmorControl = nullptr;
    Transform* TF_Shadow = nullptr;
    /// Entry 0 is the record of the impact zone.
    std::array<AttackInfo*, 1> SCRT_AttackInfo{};
    /// Entry 0 is the impact zone, on for one physics step of the skill.
    std::array<GameObject*, 1> GO_SkillContainerList{};

    Gage mechOrbArmorGageLevel = Gage::Empty;
    bool followingTheCharacter = false;
    bool shootingON = false;

    void Init();
    /// Only with the gauge full.
    void ShowSkill_One();
    void ShowMechOrbArmor(Gage level);

    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine IE_FollowingTheCharacter();
    Routine IE_Armor();
    Routine IE_DrawShadow();
    Routine IE_ShowSkill_One();
    void Destroy();

    Transform* TF_ParentCharacter = nullptr;
    Vec2 mechOrbStandingPos;
};

}  // namespace game
