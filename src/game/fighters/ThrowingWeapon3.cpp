/*
 * Bounces the axe around the view at full speed and turns it into a floor weapon. Flight() counts
 * flyingTime down and then sets dropOn, which by itself ends nothing: the axe flies on until
 * CheckBounce() finds a hard floor bounce or a side wall hit. Drop() then creates the weapon and
 * retires the axe, and the true result ends the flight. The ceiling reflects the axe but never
 * lands it.
 */
#include "game/fighters/ThrowingWeapon3.h"

#include "game/core/Audio.h"
#include "game/core/Calc.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/core/Pool.h"
#include "game/fighters/WeaponAbility.h"

namespace game {
namespace {

constexpr float kOutwardDistance = 60 * 3;
constexpr float kBelowTheTop = 3;
constexpr float kBurstBelowTheTop = 1;
constexpr float kLowest = 2;
// Its head, not its grip, must clear the floor.
constexpr float kBounceHeight = 3.7f;
constexpr float kHardBounce = -1;
constexpr float kInsideTheEdges = 2;
constexpr float kBurstInsideTheEdges = 1;

}  // namespace

float ThrowingWeapon3::FlyingTimeFor(float throwSpeed) const {
    // At the class's speed of 100 this is 180 / 100 = 1.8 seconds before it may land.
    return kOutwardDistance / throwSpeed;
}

Routine ThrowingWeapon3::Flight() {
    // Clears what an earlier flight left, or a copy thrown again would land at its first bounce.
    dropOn = false;
    SCRT_WeaponAbility = nullptr;
    co_await NextStep;
    while (true) {
        flyingTime -= Time::FixedDeltaTime();
        if (flyingTime < 0) dropOn = true;
        Fly();
        if (CheckBounce()) co_return;
        co_await NextStep;
    }
}

bool ThrowingWeapon3::CheckBounce() {
    const float top = Cam::instance->screenSize.y - kBelowTheTop;
    const Vec2 at = tf->Position();
    bool landed = false;
    if (at.y > top) {
        tf->SetPosition({at.x, top});
        if (rb->Velocity().y > 0) {
            // With a view 40 high the axe is held at 37 and the spark shows at 39, one unit below
            // the edge.
            Ricochet({at.x, top + kBelowTheTop - kBurstBelowTheTop});
            rb->SetVelocityY(-rb->Velocity().y);
        }
    } else if (at.y < kLowest) {
        if (rb->Velocity().y < kHardBounce) {
            Impacts::HardBounce(at.x, 0.9f, 1.1f);
            landed = dropOn;
        }
        tf->SetPosition({at.x, kBounceHeight});
        rb->SetVelocityY(-rb->Velocity().y);
    }

    const float halfView = Cam::instance->screenSize.x;
    // The call stands before `landed` so that it is not short-circuited: the axe is still kept
    // inside the walls in a step where the floor has already landed it.
    landed = BounceOffASide(Cam::X() - halfView + kInsideTheEdges, -1) || landed;
    landed = BounceOffASide(Cam::X() + halfView - kInsideTheEdges, 1) || landed;
    // Dropping once, after all edges are checked, leaves a single weapon even when the axe strikes
    // floor and wall together.
    if (landed) Drop();
    return landed;
}

// `outward` is -1 for the left wall and 1 for the right. Says whether the axe lands there.
bool ThrowingWeapon3::BounceOffASide(float wall, float outward) {
    const Vec2 at = tf->Position();
    if ((at.x - wall) * outward <= 0) return false;
    tf->SetPosition({wall, at.y});
    // An axe already heading back inside is only repositioned; reversing it again would send it
    // outward.
    if (rb->Velocity().x * outward <= 0) return false;

    rb->SetVelocityX(-rb->Velocity().x);
    tf->SetLocalScale({-tf->LocalScale().x, tf->LocalScale().y});
    // Fly() copies the velocity into the force at the next step; until then this keeps the
    // sideways push in line with the new direction.
    SCRT_AttackInfo->force.x = -SCRT_AttackInfo->force.x;
    Ricochet({wall + outward * (kInsideTheEdges - kBurstInsideTheEdges), at.y});
    return dropOn;
}

void ThrowingWeapon3::Ricochet(Vec2 at) {
    Generator::SpawnObj(Kind::Hit, at);
    Audio::Play(Sfx::Rebound);
    Audio::PlaySFX(Sfx::Ricochet, 0.9f, 1.1f);
}

// It becomes an ordinary weapon, which hops toward the middle of the view.
void ThrowingWeapon3::Drop() {
    const Template& model = Pool::instance->WeaponPrefabList.at(weaponID);
    SCRT_WeaponAbility = Pool::instance->TF_EquipContainerOnFloor->Instantiate(model).Get<WeaponAbility>();
    SCRT_WeaponAbility->pickup = WeaponAbility::Pickup::Always;
    SCRT_WeaponAbility->weaponID = weaponID;
    SCRT_WeaponAbility->kindOfWeapon = Calc::KindOfWeapon(weaponID);
    // The position is taken from the axe before Vanish() retires it. The pointer stays set
    // afterwards, until the next Flight() clears it.
    SCRT_WeaponAbility->tf->SetPosition(tf->Position());
    SCRT_WeaponAbility->Drop(DropKind::ForThrowingWeapon);
    Vanish();
}

}  // namespace game
