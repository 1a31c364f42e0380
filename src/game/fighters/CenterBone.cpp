/*
 * Answers a rebound faster than 6 upward with a mark on the floor, a thump and a short camera
 * shake; gentler contacts do nothing.
 */
#include "game/fighters/CenterBone.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Impacts.h"

namespace game {
namespace {

constexpr float kHardRebound = 6;

}  // namespace

void CenterBone::OnCollisionEnter(const Collision& /*collision*/) {
    if (rb->Velocity().y <= kHardRebound) return;
    Impacts::MarkGround(tf->Position().x);
    Audio::Play(Sfx::GroundThump);
    Cam::Shake(0.1f, 0.2f);
}

}  // namespace game
