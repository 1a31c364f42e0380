#include "game/attacks/Shot.h"

#include "game/core/Calc.h"

namespace game {

void Shot::Fire(const Spawn& spawn) {
    TakeSide(spawn.As<Layer>(0));
    // Every plain shot sounds like an arrow when it hits, and counts as one for the quests.
    SCRT_AttackInfo->kindOfWeapon = WeaponFamily::Bow;
    SCRT_AttackInfo->power = spawn.Int(1);
    Launch(spawn.Point(2));
}

void Shot::Launch(Vec2 velocity) {
    rb->SetVelocity(velocity);
    tf->SetRotation(velocity.Angle());
}

bool Shot::HasLeftTheView(float distance) const {
    return !Calc::IsVisibleCharacterOnScreen(tf->Position(), -distance);
}

}  // namespace game
