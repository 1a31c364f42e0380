/*
 * Passes attacks on to the fighter they touch and adds the stun or its marker. Both boxes take the
 * AttackInfo from the attacking collider's object, ignore colliders without one, and deal the
 * damage before they look at stuns.
 */
#include "game/fighters/HitBoxes.h"

#include "engine/physics/Collider.h"
#include "game/core/Generator.h"
#include "game/enemies/EnemySelecter.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr int kFirstBossNumber = 100;
constexpr int kBruteNumber = 101;
constexpr float kHeroMarkerSeconds = 1;

bool Stuns(const Collider& attack) {
    return attack.HasTag(Tags::ShockStunZone) || attack.HasTag(Tags::LightingStunZone);
}

const AttackInfo* RecordOf(const Collider& attack) {
    // Null for a collider with none of the three attack tags, even if its object has a record.
    return attack.HasTag(Tags::AttackZone) || Stuns(attack) ? attack.Object().Get<AttackInfo>() : nullptr;
}

Kind MarkerOf(const Collider& attack) {
    return attack.HasTag(Tags::ShockStunZone) ? Kind::ShockStunRing : Kind::LightningStunEffect;
}

}  // namespace

void HitBoxForEnemy::OnTriggerEnter(Collider& other) {
    const AttackInfo* attackInfo = RecordOf(other);
    if (!attackInfo) return;
    EnemySelecter& enemy = *SCRT_EnemySelecter;
    enemy.Damaged(*attackInfo);

    // This enemy takes the damage but is never stunned.
    if (!Stuns(other) || enemy.enemyNumber == kBruteNumber) return;
    // The roll runs from 0 to 99, so a chance of 100 always passes and 0 never does. An enemy
    // still frozen gets no second stun or marker.
    if (attackInfo->chance <= static_cast<float>(Random::Int(0, 100)) || enemy.GetFreezingTime() > 0) return;
    // Bosses are numbered from 100 up and freeze for half the time: 1 s becomes 0.5 s.
    const float seconds = enemy.enemyNumber >= kFirstBossNumber ? attackInfo->time / 2 : attackInfo->time;
    Generator::SpawnObj(MarkerOf(other), tf->Position(), {seconds}, TF_CenterBone);
    enemy.SetFreezingTime(seconds);
}

// The hero is never stunned; he only shows the marker.
void HitBoxForPlayer::OnTriggerEnter(Collider& other) {
    const AttackInfo* attackInfo = RecordOf(other);
    if (!attackInfo) return;
    SCRT_Player->Damaged(*attackInfo);

    // The defence is read after Damaged has run, so a change made there counts.
    const bool marked = other.HasTag(Tags::ShockStunZone) ||
                        (other.HasTag(Tags::LightingStunZone) && SCRT_Player->defenseType == Defense::Normal);
    if (marked) Generator::SpawnObj(MarkerOf(other), tf->Position(), {kHeroMarkerSeconds}, SCRT_Player->TF_CenterBone);
}

}  // namespace game
