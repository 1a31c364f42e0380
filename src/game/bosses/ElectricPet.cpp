/*
 * Sends a pet out from its dock to zap the hero, and brings it home. A thrown pet flies and zaps
 * twice, a standing one zaps where it is, and both end in `FlyHome`, which hands the pet back to
 * its ring or lets it linger if the master is dead. `Zap` starts the attack as a routine of its
 * own, so flight and zap can overlap. The ring supplies the flight's points, the dock and the
 * master, so it is looked up before any routine starts.
 */
#include "game/bosses/ElectricPet.h"

#include "game/bosses/ElectricPetController.h"
#include "game/bosses/Enemy105.h"
#include "game/core/Audio.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/Impacts.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kAttackRange = 5;
constexpr int kHops = 2;
constexpr float kArrival = 1;
constexpr float kHome = 3;
// However fast its master runs, it catches him up.
constexpr float kLeastHomingSpeed = 24;
constexpr float kReachOpacity = 0.5f;

// Rates of spin, which show its state: fastest as it charges and zaps, slowest when it is spent.
constexpr float kDocked = 1000;
constexpr float kCharging = 1500;
constexpr float kSpent = 300;

constexpr float kZapDelay = 0.15f;
constexpr float kZapSeconds = 0.5f;
constexpr float kStandingZapSeconds = 1;
constexpr float kLowestFloorZap = -2;
constexpr float kHighestFloorZap = 4;
constexpr float kPush = 50;
// The push comes from under the pet, so that it lifts a hero who floats level with it.
constexpr Vec2 kPushOrigin{0, -1};
constexpr float kStunSeconds = 3;
constexpr float kOrphanSeconds = 3;
constexpr float kLongestPause = 0.5f;

}  // namespace

void ElectricPet::Init(const Spawn& spawn) {
    ShowReach(false);
    GO_Zap->SetActive(false);
    const int level = HiddenLevelController::instance->hiddenLevel;
    // A level past the end of the range takes the last cloak's speed.
    moveSpeed = VariousInfo::electricPetMoveSpeedList[std::clamp<int>(level, 0, kCloakCount - 1)];
    SCRT_AttackInfo->kindOfWeapon = WeaponFamily::Gadget;
    SCRT_AttackInfo->power = spawn.Int(4);
    parentDockNumber = spawn.Int(0);
    TF_ParentDock = spawn.target;
    SCRT_ElectricPetController = TF_ParentDock->GetInParents<ElectricPetController>();
    // It belongs to a ring, and without one it has no master and no home.
    if (!SCRT_ElectricPetController) return DeActive();
    rb->SetAngularVelocity(kDocked);
    if (spawn.As<Mode>(1) == Mode::Thrown) {
        StartRoutine(IE_MoveToThePlayer(kHops));
    } else {
        StartRoutine(IE_StandingAttack());
    }
}

float ElectricPet::Pause() {
    // The faster the level makes enemies, the shorter the pause: a value of 0.2 leaves 0.3
    // seconds.
    return kLongestPause - GM::instance->enemySpeedTimeByLevel;
}

void ElectricPet::ShowReach(bool shown) {
    SR_AttackZone->color.a = shown ? kReachOpacity : 0;
}

bool ElectricPet::MasterLives() const {
    return SCRT_ElectricPetController->SCRT_ParentCharacter->IsAlive();
}

Routine ElectricPet::IE_MoveToThePlayer(int hops) {
    for (int hop = 0; hop < hops; ++hop) {
        // The point is asked for once in each hop and stays fixed for that flight, however the
        // hero moves meanwhile.
        co_await FlyTo(SCRT_ElectricPetController->SetPos(parentDockNumber));
        ShowReach(true);
        co_await WaitForSeconds(Pause());
        Zap();
        co_await WaitForSeconds(Pause());
        rb->SetAngularVelocity(kSpent);
        co_await WaitForSeconds(Pause());
    }
    co_await FlyHome();
}

Routine ElectricPet::IE_StandingAttack() {
    rb->SetAngularVelocity(kCharging);
    ShowReach(true);
    co_await WaitForSeconds(Pause());
    Zap();
    // The attack takes 0.15 + 0.5 = 0.65 seconds, so it is over before a standing pet sets off for
    // home.
    co_await WaitForSeconds(kStandingZapSeconds);
    co_await FlyHome();
}

void ElectricPet::Zap() {
    rb->SetAngularVelocity(kCharging);
    ShowReach(false);
    PS_ElectricCircle->Play();
    // Nobody waits for this. After a hop with pauses of 0.3 the pet leaves 0.6 seconds later,
    // while the zap still has a moment to run.
    StartRoutine(IE_Attack());
}

Routine ElectricPet::FlyTo(Vec2 point) {
    while (Distance(tf->Position(), point) > kArrival) {
        // Each step covers a share of the way that is left: at speed 5 and a step of 0.02, 10
        // becomes 9, then 8.1. Such a flight only creeps up on its point, so it counts as arrived
        // within `kArrival`.
        tf->SetPosition(Lerp(tf->Position(), point, Time::FixedDeltaTime() * moveSpeed));
        co_await NextStep;
    }
}

// Its master may have fallen on the way, and then it has nowhere to go.
Routine ElectricPet::FlyHome() {
    while (MasterLives()) {
        // The dock moves with its master, so home is read again at every step.
        const Vec2 home = TF_ParentDock->Position();
        const Vec2 way = home - tf->Position();
        if (way.Length() <= kHome) {
            SCRT_ElectricPetController->ReturnThrowingPet(parentDockNumber);
            DeActive();
            co_return;
        }
        // The speed shrinks with the distance, but not below 24: at speed 5 a way of 10 gives 50,
        // while a way of 4 would give 20 and gets 24. The `min` below keeps the last step from
        // passing the dock.
        const float step = Time::FixedDeltaTime() * std::max(moveSpeed * way.Length(), kLeastHomingSpeed);
        tf->SetPosition(tf->Position() + way.Normalized() * std::min(step, way.Length()));
        co_await NextStep;
    }
    co_await IE_DestroyTimer();
}

Routine ElectricPet::IE_DestroyTimer() {
    co_await WaitForSeconds(kOrphanSeconds);
    DeActive();
}

Routine ElectricPet::IE_Attack() {
    co_await WaitForSeconds(kZapDelay);
    GO_Zap->SetActive(true);
    Audio::Play(Sfx::Surge);
    const Vec2 at = tf->Position();
    // The ground is struck once, as the zap begins, and only if the pet is then between -2 and 4
    // in height.
    if (at.y > kLowestFloorZap && at.y < kHighestFloorZap) Impacts::SmashGround(at.x);

    Player& hero = *Player::instance;
    const double end = Time::Now() + kZapSeconds;
    do {
        const Vec2 chest = hero.TF_CenterBone->Position();
        // The reach is measured from where the pet is now, so a pet that flies on carries its zap
        // along. With a hit size of 1 the hero is caught within 6. The test runs at every step, so
        // he can also walk into a zap that has already begun.
        if (hero.IsAlive() && Distance(tf->Position(), chest) < hero.hitSize + kAttackRange) {
            // For a chest 3 to the right and level with the pet, the direction is 3, 1, and the
            // push comes to about 47 sideways and 16 up.
            SCRT_AttackInfo->force = (chest - (tf->Position() + kPushOrigin)).Normalized() * kPush;
            hero.Damaged(*SCRT_AttackInfo);
            // A hero whom the zap has left open only shows it.
            if (hero.defenseType == Defense::Normal) {
                Generator::SpawnObj(Kind::LightningStunEffect, chest, {kStunSeconds}, hero.TF_CenterBone);
            }
        }
        co_await NextStep;
    } while (Time::Now() < end);
    GO_Zap->SetActive(false);
}

}  // namespace game
