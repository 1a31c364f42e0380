/*
 * Stamps a pooled attack with its side and hit effect; the layer is set before the looks because
 * `IsHostile` reads it, and either look may be missing.
 */
#include "game/attacks/Attack.h"

namespace game {

void Attack::TakeSide(Layer layer) {
    tf->layer = layer;
    if (GO_HeroLook) GO_HeroLook->SetActive(!IsHostile());
    if (GO_EnemyLook) GO_EnemyLook->SetActive(IsHostile());
}

void Attack::SetZoneKind(ZoneKind kind, float stunChance, float stunSeconds) {
    tf->tag = TagOf(kind);
    SCRT_AttackInfo->chance = stunChance;
    SCRT_AttackInfo->time = stunSeconds;
}

}  // namespace game
