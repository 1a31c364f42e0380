/*
 * Plays an area's schedule of enemies as one long routine. For each stage it sends in the entries
 * in order, pausing or waiting for an empty field after each enemy, and then moves on to the next
 * stage. The waits can outlast the hero, so his life is checked again after them. The
 * demonstration runs the same routine, but without markers or hints and with grunts alone.
 */
#include "game/core/LevelController.h"

#include "game/core/Calc.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/Player.h"
#include "game/screens/CanvasList.h"

namespace game {
namespace {

/// From the camera to just outside the view.
constexpr float kSpawnDistance = 27;
constexpr int kLevelOfTheSwipeHint = 3;
constexpr int kLastUnhurriedLevel = 4;
constexpr float kSpeedUpPerLevel = 0.05f;

struct Arrival {
    Kind kind;
    /// The weapon or shield that this kind is told to carry.
    int weaponValue = 0;
};

// Translates a foe of the schedule into the pooled kind to spawn and the value passed to it.
// Several foes share a kind and differ in that value alone, as the thug and the swordsman do with
// 0 and 1.
Arrival ArrivalOf(Foe foe) {
    const auto leaper = [](WeaponFamily family) { return Arrival{Kind::Enemy10, static_cast<int>(family)}; };
    switch (foe) {
        case Foe::Grunt: break;
        case Foe::Thug: return {Kind::Enemy1, 0};
        case Foe::Swordsman: return {Kind::Enemy1, 1};
        case Foe::Shieldman: return {Kind::Enemy9, Random::Int(1, 4)};
        case Foe::Bowman: return {Kind::Enemy5};
        case Foe::SwordLeaper: return leaper(WeaponFamily::Sword);
        case Foe::AxeLeaper: return leaper(WeaponFamily::Axe);
        case Foe::HammerLeaper: return leaper(WeaponFamily::Hammer);
        case Foe::SpearLeaper: return leaper(WeaponFamily::Spear);
        case Foe::Archer: return {Kind::Enemy11};
        case Foe::Mage: return {Kind::Enemy12};
        case Foe::Brawler: return {Kind::Enemy13};
        case Foe::CloakedSword: return {Kind::Enemy14};
        case Foe::CloakedAxe: return {Kind::Enemy15};
        case Foe::CloakedHammer: return {Kind::Enemy16};
        case Foe::CloakedSpear: return {Kind::Enemy17};
        case Foe::CloakedArcher: return {Kind::Enemy18};
        case Foe::CloakedBrawler: return {Kind::Enemy19};
        case Foe::CloakedMage: return {Kind::Enemy20};
        case Foe::CloakBoss: return {Kind::Enemy100};
        case Foe::BracersBoss: return {Kind::Enemy101};
        case Foe::BootsBoss: return {Kind::Enemy102};
        case Foe::HelmBoss: return {Kind::Enemy103};
        case Foe::GemBoss1: return {Kind::Enemy104};
        case Foe::GemBoss2: return {Kind::Enemy105};
        case Foe::GemBoss3: return {Kind::Enemy106};
        case Foe::GemBoss4: return {Kind::Enemy107};
        case Foe::GemBoss5: return {Kind::Enemy108};
        case Foe::Enemy109: return {Kind::Enemy109};
    }
    // Grunts leave the switch by their break and arrive here.
    return {Kind::Enemy0};
}

/// The earlier the area, the more often a grunt takes a common enemy's place.
Foe WhoComesFor(Foe scheduled) {
    if (!IsCommon(scheduled)) return scheduled;
    // A higher foe number makes for a rarer foe. If there were 5 areas, foe 3 would come once in 7
    // times in area 1 and once in 4 times in area 4.
    const int rarity = static_cast<int>(scheduled) + kAreaCount - AllAreasInfo::areaNumber;
    return Random::OneIn(rarity) ? scheduled : Foe::Grunt;
}

bool HeroLives() {
    return Player::instance->hp > 0;
}

}  // namespace

void LevelController::Init() {
    level = 1;
    // The level and the schedule have to be in place before the routine starts, because PlayStage
    // uses the level to index the schedule.
    enemySpawnProgress_ = AllAreasInfo::SetEnemiesOfTheArea(AllAreasInfo::areaNumber);
    ApplyLevel();
    RestartRoutine(co_, IE_SpawnEnemies());
}

void LevelController::ApplyLevel() const {
    SetEnemySpeedByLevel();
    CanvasList::instance->TXT_Level->text = std::to_string(level);
}

void LevelController::SetEnemySpeedByLevel() const {
    GM::instance->enemySpeedTimeByLevel =
        static_cast<float>(std::max(level - kLastUnhurriedLevel, 0)) * kSpeedUpPerLevel;
}

Routine LevelController::IE_SpawnEnemies() {
    if (!Saved::firstPlay.IsSet() && GM::instance->GO_BTN_Pause->ActiveSelf()) co_await WaitForTheFirstLeap();
    co_await WaitForSeconds(1);

    while (HeroLives()) {
        // In the demonstration GoToTheNextStage returns without waiting, so this is the pause
        // between its stages.
        co_await WaitForSeconds(0.2f);
        co_await PlayStage();
        if (HeroLives()) co_await GoToTheNextStage();
    }
}

// A new player is left alone until he has found out how to move. However soon he does, his leap counts.
Routine LevelController::WaitForTheFirstLeap() {
    // A leap after 0.4 seconds ends the first loop, and the second then holds on until 1.2 seconds
    // have passed.
    const double earliestEnd = Time::Now() + 1.2;
    while (Player::instance->kindOfMotion != Player::Motion::Leap) co_await NextFrame;
    while (Time::Now() < earliestEnd) co_await NextFrame;
}

Routine LevelController::PlayStage() {
    // Levels count from 1 and the schedule from 0.
    for (const auto& entry : enemySpawnProgress_[level - 1].entries) {
        for (int sent = 0; sent < entry.amount; ++sent) {
            co_await SendIn(WhoComesFor(entry.kind));
            // An entry with a delay sends its next enemy after that time, even if the last one
            // still stands. Without a delay, the field has to be empty first.
            if (entry.delay) {
                co_await WaitForSeconds(*entry.delay);
            } else {
                co_await WaitForEmptyField();
            }
            if (!HeroLives()) co_return;
        }
    }
}

Routine LevelController::SendIn(Foe foe) {
    const float side = Random::Sign() * kSpawnDistance;
    if (!IsCommon(foe) && !TouchEvent::IsDemo()) {
        Generator::SpawnObj(Kind::OutOfScreenMarker, {}, {side});
        co_await WaitForSeconds(0.5f);
    }
    // The camera is read after the half second of warning, so the enemy drops in just outside the
    // view as it is now, even if the hero has moved on.
    SpawnEnemy(foe, Cam::X() + side);
}

// This also ends when the hero dies, so the caller has to check which of the two happened.
Routine LevelController::WaitForEmptyField() {
    while (!Calc::IsEmptyField() && HeroLives()) co_await NextStep;
}

Routine LevelController::GoToTheNextStage() {
    const bool demo = TouchEvent::IsDemo();
    if (!demo) co_await WaitForSeconds(1);
    // The last stage is never left: with 10 stages, level stays at 10 and that stage repeats until
    // the hero dies.
    if (level < std::ssize(enemySpawnProgress_)) ++level;
    // Leaving here keeps the level label and the enemies' speed as they were.
    if (demo) co_return;

    ApplyLevel();
    co_await RealSeconds(0.5f);
    // The saved value serves as a measure of progress here, so a player who has reached
    // kSwipeTaught does not get the hint again.
    if (level != kLevelOfTheSwipeHint || Saved::firstPlay.Get() >= Saved::kSwipeTaught || !HeroLives()) co_return;

    Saved::firstPlay.Set(Saved::kSwipeTaught);
    co_await WaitForSeconds(2);
    if (HeroLives()) co_await GM::IE_ShowHint(GM::Hint::Swipe);
}

void LevelController::SpawnEnemy(Foe foe, float genPosX) {
    const Vec2 point{genPosX, Random::Float(1, 5)};
    const Arrival arrival = ArrivalOf(TouchEvent::IsDemo() ? Foe::Grunt : foe);
    // The pool's copy receives this as its first value, which Generator::Arm hands to the enemy's
    // Init.
    Generator::SpawnObj(arrival.kind, point, {arrival.weaponValue});
}

}  // namespace game
