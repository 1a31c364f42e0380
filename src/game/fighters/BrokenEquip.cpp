/*
 * Throws a broken piece of armour clear of the hero and lets it lie for a while. Init reads the
 * five spawn values, sets the body moving and chooses the picture; the collider is fitted after
 * that, because its shape comes from the sprite. A routine then switches the object off, and until
 * then each hard bounce may clink.
 */
#include "game/fighters/BrokenEquip.h"

#include "game/core/Audio.h"
#include "game/core/Calc.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/Sprites.h"

namespace game {
namespace {

constexpr float kSpin = -1000;
constexpr float kLeastFling = 1;
constexpr float kMostFling = 3;
constexpr float kSecondsLying = 5;
constexpr float kAudibleBounce = 5;
constexpr float kAudibleMargin = -3;
// A slab along the picture's longer side, so that it comes to rest lying flat.
constexpr Vec2 kWideSlab{1, 0.5f};
constexpr Vec2 kTallSlab{0.5f, 1};

}  // namespace

void BrokenEquip::Init(const Spawn& spawn) {
    // Only x is replaced, so a negative hero scale mirrors the piece as it mirrors him.
    tf->SetLocalScale({spawn[2], tf->LocalScale().y});
    rb->SetAngularVelocity(kSpin);
    // Each axis draws its own factor from 1 to 3: a force of (10, 4) gives 10 to 30 across and 4
    // to 12 up.
    rb->SetVelocity(
        {Random::Float(kLeastFling, kMostFling) * spawn[3], Random::Float(kLeastFling, kMostFling) * spawn[4]});
    Audio::Play(Sfx::ArmourBreak);

    const Sprites& sprites = *Sprites::instance;
    const auto wear = [&](Sprites::List pictures, Color tint) {
        const auto picture = static_cast<std::size_t>(spawn.Int(1));
        // A negative id turns into a huge number in the cast, so it stops here too, and picture
        // and tint stay as they were.
        if (picture >= pictures.size()) return;
        sr->sprite = pictures[picture];
        sr->color = tint;
    };
    // Helms are drawn white for tinting, and the hero's are ink.
    switch (spawn.Int(0)) {
        case 0: wear(sprites.helmSpriteList, kBlack); break;
        case 1: wear(sprites.bracersSpriteList, kWhite); break;
        case 2: wear(sprites.bootsSpriteList, kWhite); break;
        default: break;
    }
    SetColliderSizeFromTheSprite();
    StartRoutine(DestroyTimer());
}

void BrokenEquip::SetColliderSizeFromTheSprite() {
    if (!sr->sprite) return;
    const Vec2 drawn = sr->sprite->bounds.Size();
    // A square picture counts as tall.
    col->size = drawn.x > drawn.y ? kWideSlab : kTallSlab;
}

Routine BrokenEquip::DestroyTimer() {
    co_await WaitForSeconds(kSecondsLying);
    Object().SetActive(false);
}

void BrokenEquip::OnCollisionEnter(const Collision& /*collision*/) {
    // Only a piece rising faster than 5 clinks, so the last small bounces are silent.
    if (rb->Velocity().y <= kAudibleBounce || !Calc::IsVisibleCharacterOnScreen(tf->Position(), kAudibleMargin)) return;
    Audio::PlaySFX(Sfx::TinClank, 0.9f, 1.1f);
}

}  // namespace game
