/*
 * Runs a bomb from its throw to its blast. `Init` starts two routines with the same fuse:
 * `ChangeColor` handles the warning, and `Timer` sets off `Explode` and then retires the bomb. The
 * hero and the enemies are hit through one shared attack record, whose force `Reaches` rewrites
 * for each body in range, so the record has to be used before the next body is tested.
 */
#include "game/attacks/Bomb.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/Player.h"
#include "game/scenery/BackgroundStoneManager.h"

namespace game {
namespace {

constexpr float kWarningSeconds = 1;
constexpr float kWarningOpacity = 0.5f;
// Together the gaps between the beeps last just under the warning's second.
constexpr float kFirstBeepGap = 0.44f;
constexpr float kBeepQuickening = 0.55f;

constexpr Vec2 kFireballOffset{0, 1.8f};
constexpr float kHighestFloorBlast = 2;
constexpr float kPush = 20;
// The push comes from under the bomb, so that it lifts those who stand level with it.
constexpr Vec2 kPushOrigin{0, -1};

}  // namespace

void Bomb::Init(const Spawn& spawn) {
    SCRT_AttackInfo->kindOfWeapon = WeaponFamily::Bomb;
    SCRT_AttackInfo->power = spawn.Int(3);
    rb->SetVelocity(spawn.Point(0));
    SR_ExplosionZone->color.a = 0;
    // The range is a radius, so the picture is twice as wide and high.
    SR_ExplosionZone->size = Vec2{2, 2} * expolosionRange;
    StartRoutine(ChangeColor(spawn[2]));
    StartRoutine(Timer(spawn[2]));
}

void Bomb::OnCollisionEnter(const Collision& collision) {
    if (collision.other.HasTag(Tags::Floor)) Audio::Play(Sfx::GrenadeClink);
}

bool Bomb::Reaches(Vec2 body, float hitSize) {
    if (Distance(tf->Position(), body) >= hitSize + expolosionRange) return false;
    // For a bomb at {0, 0} and a body at {3, 3}, the direction from {0, -1} is {3, 4}, so the
    // force is {12, 16}.
    SCRT_AttackInfo->force = (body - (tf->Position() + kPushOrigin)).Normalized() * kPush;
    return true;
}

Routine Bomb::ChangeColor(float bombTimer) {
    bool lit = false;
    Blink(lit);
    // A fuse of 3 seconds is quiet for 2 of them. One shorter than the warning, say 0.5 seconds,
    // still gets a quiet start of a tenth, 0.05.
    const float quiet = bombTimer < kWarningSeconds ? bombTimer / 10 : bombTimer - kWarningSeconds;
    co_await WaitForSeconds(quiet);

    SR_ExplosionZone->color.a = kWarningOpacity;
    // The gaps run 0.44, 0.242, 0.133 and so on. The loop has no exit of its own; `Timer` ends the
    // bomb.
    for (float gap = kFirstBeepGap;; gap *= kBeepQuickening) {
        lit = !lit;
        Blink(lit);
        Audio::Play(Sfx::FuseBeep);
        co_await WaitForSeconds(gap);
    }
}

Routine Bomb::Timer(float bombTimer) {
    co_await WaitForSeconds(bombTimer);
    Explode();
    DeActive();
}

void Bomb::Explode() {
    const Vec2 centre = tf->Position();
    Generator::SpawnObj(Kind::Blast, centre + kFireballOffset);
    if (centre.y < kHighestFloorBlast) Impacts::MarkGround(centre.x);
    Audio::Play(Sfx::Boom);
    Cam::Shake(0.1f, 0.8f);

    Player& hero = *Player::instance;
    if (Reaches(hero.Position(), hero.hitSize)) hero.Damaged(*SCRT_AttackInfo);
    HurtEnemies();
    BackgroundStoneManager::instance->BreakStones(centre, expolosionRange);
}

}  // namespace game
