/*
 * Moves and aims a companion orb by small steps, and makes the effects of its hard knocks. It
 * keeps no state: callers run Follow and Aim once in each physics step and hold the returned angle
 * themselves.
 */
#include "game/fighters/OrbFollowing.h"

#include "game/core/AllObjectsInfo.h"
#include "game/core/Audio.h"
#include "game/core/Calc.h"
#include "game/core/Cam.h"
#include "game/core/Impacts.h"
#include "game/enemies/EnemySelecter.h"

namespace game::OrbFollowing {
namespace {

constexpr float kFollowShare = 0.1f;
constexpr float kAimMargin = -2;
constexpr float kAimRate = 5;
constexpr float kFastRise = 6;

}  // namespace

// A fighter with a non-negative x scale faces left, so this puts the orb behind him either way.
void Follow(Transform& orb, const Transform& fighter, Vec2 standingPos) {
    const float side = fighter.LocalScale().x < 0 ? -1.f : 1.f;
    const Vec2 at = fighter.Position();
    // With a standing position of (-3, 6) and the fighter at x 10, the orb rests at 13 when he
    // faces left and at 7 when he faces right.
    const Vec2 rest{at.x - side * standingPos.x, at.y + standingPos.y};
    orb.SetPosition(Lerp(orb.Position(), rest, kFollowShare));
}

std::optional<float> Aim(Transform& orb) {
    const std::optional<int> closest = Calc::FindClosestEnemyNumberThePosition(orb.Position(), kAimMargin);
    if (!closest || !AllObjectsInfo::SCRT_EnemyList[*closest]) return std::nullopt;
    const Vec2 enemy = AllObjectsInfo::SCRT_EnemyList[*closest]->tf->Position();
    const float angle = Calc::FindAngleFromVelocity(enemy - orb.Position());
    orb.SetRotation(TurnedToward(orb.Rotation(), angle, kAimRate * Time::FixedDeltaTime()));
    // The enemy's full angle, not the rotation reached so far.
    return angle;
}

float TurnedToward(float from, float to, float share) {
    // From 350 to 10 the difference is 20, so half the way gives 360.
    return from + DeltaAngle(from, to) * Clamp01(share);
}

void Thump(const Rigidbody& orb) {
    if (orb.Velocity().y <= kFastRise) return;
    Impacts::MarkGround(orb.tf->Position().x);
    Audio::Play(Sfx::GroundThump);
    Cam::Shake(0.1f, 0.2f);
}

}  // namespace game::OrbFollowing
