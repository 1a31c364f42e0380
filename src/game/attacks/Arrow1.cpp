/*
 * Flies an arrow until a fighter, the floor or the edge of the view ends it. `Init` launches it
 * through `Fire` and reads the zone kind once, which settles the effect of a hit, the colour and
 * whether bodies stop the arrow. `IE_Fly` then checks the position at each step, and an arrow that
 * comes down to the floor leaves an `Arrow2` at its own angle.
 */
#include "game/attacks/Arrow1.h"

#include "game/core/Cam.h"
#include "game/core/Generator.h"

namespace game {
namespace {

constexpr float kLongestFlight = 3;
constexpr float kSidewaysPush = 0.3f;

ZoneKind EffectOf(int zoneKind) {
    if (zoneKind == Arrow1::kPiercing) return ZoneKind::Plain;
    if (zoneKind == Arrow1::kPiercingLightning) return ZoneKind::Lightning;
    return static_cast<ZoneKind>(zoneKind);
}

}  // namespace

void Arrow1::Init(const Spawn& spawn) {
    Fire(spawn);
    const Vec2 velocity = rb->Velocity();
    // A hit pushes with the full vertical speed but only 0.3 of the sideways speed: a velocity of
    // {40, -10} gives a force of {12, -10}.
    SCRT_AttackInfo->force = {velocity.x * kSidewaysPush, velocity.y};

    const int zoneKind = spawn.Int(4);
    SetZoneKind(EffectOf(zoneKind), spawn[5], spawn[6]);
    piercing_ = zoneKind == kPiercing || zoneKind == kPiercingLightning;
    sr->color = piercing_ ? kBlack : kWhite;
    StartRoutine(IE_Fly());
}

void Arrow1::OnTriggerEnter(Collider& other) {
    if (IsFighter(other) && !piercing_) DeActive();
}

Routine Arrow1::IE_Fly() {
    for (float age = 0; age < kLongestFlight; age += Time::FixedDeltaTime()) {
        co_await NextStep;
        if (tf->Position().y <= 0) {
            Generator::SpawnObj(Kind::Arrow2, tf->Position(), {tf->Rotation()});
            break;
        }
        if (IsBeyondTheEdgeAhead()) break;
    }
    DeActive();
}

// Only the edges that it flies toward count: an archer may shoot from outside the view.
bool Arrow1::IsBeyondTheEdgeAhead() const {
    const Vec2 reach = Cam::instance->screenSize;
    const Vec2 offset = tf->Position() - Cam::instance->tf->Position();
    const Vec2 velocity = rb->Velocity();
    // A falling arrow has no edge to pass here, because the floor test in `IE_Fly` ends it.
    return (velocity.x < 0 && offset.x < -reach.x) || (velocity.x > 0 && offset.x > reach.x) ||
           (velocity.y > 0 && offset.y > reach.y);
}

}  // namespace game
