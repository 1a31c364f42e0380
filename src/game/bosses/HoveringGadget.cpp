#include "game/bosses/HoveringGadget.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Impacts.h"

namespace game {
namespace {

constexpr Vec2 kBehindTheBoss{4, 7};
constexpr float kDriftShare = 0.05f;
constexpr float kHardRebound = 6;

}  // namespace

void HoveringGadget::DriftBehind(const Transform& boss) {
    const float back = boss.LocalScale().x < 0 ? -1.f : 1.f;
    const Vec2 goal = boss.Position() + Vec2{back * kBehindTheBoss.x, kBehindTheBoss.y};
    tf->SetPosition(tf->Position() + (goal - tf->Position()) * kDriftShare);
}

// Only a rebound that is still fast after the floor has taken its share.
void HoveringGadget::OnCollisionEnter(const Collision& /*collision*/) {
    if (rb->Velocity().y <= kHardRebound) return;
    Impacts::MarkGround(tf->Position().x);
    Audio::Play(Sfx::GroundThump);
    Cam::Shake(0.1f, 0.2f);
}

}  // namespace game
