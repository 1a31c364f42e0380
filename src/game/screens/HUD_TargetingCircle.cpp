/*
 * Runs a routine that moves the ring onto its target at each step. It ends, and switches the
 * ring's object off, when the target is gone or, for a fighter, when his animator is no longer
 * live.
 */
#include "game/screens/HUD_TargetingCircle.h"

#include "game/fighters/Humanoid.h"
#include "game/fighters/WeaponAbility.h"

namespace game {

void HUD_TargetingCircle::Init(const Spawn& spawn) {
    const bool onCharacter = spawn.As<Subject>(0) == Subject::Character;
    const auto* character = onCharacter ? spawn.target->GetInParents<Humanoid>() : nullptr;
    const auto* weapon = onCharacter ? nullptr : spawn.target->GetInParents<WeaponAbility>();
    if (weapon && !weapon->CanBeTaken()) return Object().SetActive(false);
    // A weapon passes a null animator, so its loop ends only when the target itself is gone.
    StartRoutine(IE_Show(spawn.target, character ? character->at : nullptr));
}

// A fighter who goes limp has his animator disabled.
Routine HUD_TargetingCircle::IE_Show(Ref<Transform> TF_Target, const Animator* AT_Character) {
    while (TF_Target && (!AT_Character || AT_Character->IsLive())) {
        tf->SetPosition(TF_Target->Position());
        co_await NextStep;
    }
    Object().SetActive(false);
}

}  // namespace game
