/*
 * Runs a fight against a single boss, from the choice of the boss to the reward. Init stops the
 * area's waves and starts a routine that spawns the boss and then waits until either he or the
 * hero has fallen. A win slows time, pays the reward, waits for its windows to close and hands
 * control back to GM. The stage counts as entered while kindOfHiddenStage holds a value, which
 * Leave clears.
 */
#include "game/core/HiddenLevelController.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/LevelController.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/Player.h"
#include "game/screens/HPcontroller.h"
#include "game/screens/ShowVideoRewardGems.h"
#include "game/screens/ShowingTheNewEquip.h"

namespace game {
namespace {

constexpr float kSpawnDistance = 35;
constexpr float kWinTimeScale = 0.02f;
constexpr float kWinSeconds = 3;

Foe BossOf(Challenge kind) {
    // The cast needs Challenge and Foe to share their numbers for these bosses. Gem bosses are
    // counted on from the first: with 2 cleared, the third one comes.
    if (kind != Challenge::GemBoss) return static_cast<Foe>(kind);
    return static_cast<Foe>(static_cast<int>(Foe::GemBoss1) + Saved::currentClearedGemBoss.Get());
}

}  // namespace

void HiddenLevelController::Init(Challenge kind) {
    kindOfHiddenStage = BossOf(kind);
    hiddenLevel = Saved::currentUnlockedCloakNumber.Get();
    hiddenBossDie = false;
    // This reads hiddenLevel, so it has to follow the line that sets it.
    SetEnemySpeedByLevel();
    LevelController::instance->StopAllRoutines();
    SpawnEnemies(true);
}

void HiddenLevelController::Leave() {
    kindOfHiddenStage.reset();
    StopRoutine(co_);
}

// The first two fights have wind-ups even longer than those of an area.
void HiddenLevelController::SetEnemySpeedByLevel() const {
    const auto level = static_cast<float>(hiddenLevel);
    // Levels 0 and 1 give -0.2 and -0.1, level 2 gives 0.02 and level 5 gives 0.05.
    GM::instance->enemySpeedTimeByLevel = hiddenLevel < 2 ? (level - 2) * 0.1f : level * 0.01f;
}

void HiddenLevelController::SpawnEnemies(bool spawnEnemySwt) {
    if (kindOfHiddenStage) RestartRoutine(co_, IE_SpawnEnemies(spawnEnemySwt));
}

Routine HiddenLevelController::IE_SpawnEnemies(bool spawnEnemySwt) {
    if (spawnEnemySwt) {
        co_await WaitForSeconds(1);
        LevelController::SpawnEnemy(*kindOfHiddenStage, Cam::X() + kSpawnDistance);
        co_await WaitForSeconds(1);
    }
    const Player& hero = *Player::instance;
    while (!hiddenBossDie && hero.IsAlive()) co_await NextStep;
    // A hero who falls with the boss has won nothing. His own death routine ends the stage.
    if (hero.IsAlive()) co_await Win();
}

Routine HiddenLevelController::Win() {
    GM& gm = *GM::instance;
    TouchEvent::instance->StopAllRoutines();
    Player::instance->defenseType = Defense::JustNoDamage;
    gm.GO_BTN_Pause->SetActive(false);
    Audio::MusicControl(false);
    GM::SlowMotion(kWinTimeScale, kWinSeconds);
    // The wait counts real time: at a time scale of 0.02, three seconds of game time would last
    // 150.
    co_await RealSeconds(kWinSeconds + 0.1f);

    Cam::Shake(0.2f, 0.4f);
    HPcontrollerForEnemy::instance->ResetGage();
    PayReward();
    co_await RealSeconds(0.1f);
    // Taking the gem boss's gems may announce new equipment.
    while (ShowingTheNewEquip::IsShowing() || ShowVideoRewardGems::IsShowing()) co_await NextFrame;

    gm.Init();
}

// A gem boss pays his gems himself, as he dies.
void HiddenLevelController::PayReward() const {
    switch (*kindOfHiddenStage) {
        case Foe::CloakBoss: return GM::UnlockTheCloak();
        case Foe::BracersBoss: return GM::UnlockTheBracers();
        case Foe::BootsBoss: return GM::UnlockTheBoots();
        case Foe::HelmBoss: return GM::UnlockTheHelm();
        default: break;
    }
    // Beating the second gem boss stores 2, so BossOf picks the third next. A count that reaches
    // kGemBossCount wraps to 0 and starts again with the first.
    const int beaten = static_cast<int>(*kindOfHiddenStage) - static_cast<int>(Foe::GemBoss1) + 1;
    Saved::currentClearedGemBoss.Set(beaten % kGemBossCount);
}

}  // namespace game
