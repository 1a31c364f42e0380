/*
 * Combines pooled effects, sounds and camera shakes into impacts of rising weight on the floor,
 * which lies at y = 0. SmashGround builds on MarkGround, and that on CrackGround, so a change to a
 * lighter impact also changes the heavier ones.
 */
#include "game/core/Impacts.h"

#include "game/core/Audio.h"
#include "game/core/Calc.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"

namespace game::Impacts {
namespace {

constexpr float kBeamReach = 10000;
constexpr float kFloorReach = 9999999;
constexpr float kMarkedBeyondTheView = -10;

}  // namespace

void Landing(float x) {
    Generator::SpawnObj(Kind::Dust, {x, 0});
    Audio::PlaySFX(Sfx::Landing, 0.9f, 1.1f);
    Cam::Shake(0.1f, 0.2f);
}

void CrackGround(float x) {
    Generator::SpawnObj(Kind::GroundCrack, {x, 0});
    Generator::SpawnObj(Kind::ExplosionParticle, {x, 1});
}

void MarkGround(float x, float dustHeight) {
    CrackGround(x);
    Generator::SpawnObj(Kind::Dust, {x, dustHeight});
}

void SmashGround(float x, float dustHeight) {
    MarkGround(x, dustHeight);
    Audio::Play(Sfx::Boom);
    Cam::Shake(0.1f, 0.8f);
}

// The beam's line runs from where it is fired, wherever on the stage that is.
std::optional<Vec2> BeamStrikesTheFloor(Vec2 from, Vec2 direction) {
    // The beam is tested as a segment, whose length is kBeamReach only if the direction has length
    // 1. One that runs level above the floor finds no crossing.
    const auto floor =
        Calc::LineSegmentsIntersection(from, from + direction * kBeamReach, {-kFloorReach, 0}, {kFloorReach, 0});
    // A hit too far outside the view leaves no mark, but its point is still returned.
    if (floor && Calc::IsVisibleCharacterOnScreen(*floor, kMarkedBeyondTheView)) SmashGround(floor->x);
    return floor;
}

void HardBounce(float x, float lowestPitch, float highestPitch) {
    MarkGround(x, 0);
    Audio::PlaySFX(Sfx::Scrape, lowestPitch, highestPitch);
    Audio::PlaySFX(Sfx::GroundThump, lowestPitch, highestPitch);
    Cam::Shake(0.1f, 0.3f);
}

}  // namespace game::Impacts
