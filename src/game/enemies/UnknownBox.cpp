/*
 * Puts a crate into an enemy's slot at a fixed point in the air and keeps the slot's record in
 * step with it. Blows arrive through the trigger and are taken from the record's hit points; the
 * last one empties the slot and switches the crate off.
 */
#include "game/enemies/UnknownBox.h"

#include "engine/physics/Collider.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/Layers.h"

namespace game {
namespace {

constexpr Vec2 kDropPoint{0, 19};
constexpr float kMarkerSeconds = 1;

}  // namespace

void UnknownBox::Init(int slot, int /*weaponValue*/) {
    arrayNumForAllObjectsInfo_ = slot;
    tf->SetPosition(kDropPoint);
    // The whole record is replaced, so the fields not named here keep nothing of the slot's last
    // occupant.
    Record() = {.objName = tf->name, .pos = kDropPoint, .hp = hp, .hitSize = hitSize};
    StartRoutine(RefreshPosition());
}

Routine UnknownBox::RefreshPosition() {
    while (true) {
        co_await NextStep;
        Record().pos = tf->Position();
    }
}

void UnknownBox::OnTriggerEnter(Collider& other) {
    const bool lightning = other.HasTag(Tags::LightingStunZone);
    if (lightning) Generator::SpawnObj(Kind::LightningStunEffect, tf->Position(), {kMarkerSeconds}, tf);
    if (lightning || other.HasTag(Tags::AttackZone) || other.HasTag(Tags::ShockStunZone)) {
        Damaged(*other.Object().Get<AttackInfo>());
    }
}

void UnknownBox::Damaged(const AttackInfo& attackInfo) {
    if (!Record().IsAlive()) return;
    Generator::SpawnObj(Kind::Hit, tf->Position());
    Record().hp -= static_cast<float>(attackInfo.power);
    Cam::Shake(0.1f, 0.3f);
    GM::SlowMotionForHit(attackInfo.power);
    if (!Record().IsAlive()) DeActive();
}

void UnknownBox::DeActive() {
    // A blow may overshoot: 5 points hit with a power of 8 leave -3, which becomes 0 here.
    Record().hp = 0;
    AllObjectsInfo::SCRT_EnemyList[arrayNumForAllObjectsInfo_] = nullptr;
    Object().SetActive(false);
}

}  // namespace game
