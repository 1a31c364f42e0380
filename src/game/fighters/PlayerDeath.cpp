/*
 * Runs the end of a game from the killing blow to the reset. IE_Die() silences the player's
 * colliders, drops the equipment and collapses the body, then hands over to IE_DeActive(), which
 * awaits its stages one after another: the slow-motion fall, the end screen and the gems.
 * gm.Init() comes last, after everything that reads this game's score, kills and gems. Demo play
 * and the hidden stage skip several of these steps.
 */
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/QuestManager.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/Player.h"
#include "game/screens/CanvasList.h"
#include "game/screens/DeadScreenForHiddenBoss.h"
#include "game/screens/HPcontroller.h"
#include "game/screens/ResultScreen.h"
#include "game/screens/ShowingTheNewEquip.h"
#include "game/services/AdMobCtrl.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GPGS.h"

namespace game {
namespace {

constexpr float kDeathTimeScale = 0.02f;
constexpr float kDemoRestSeconds = 5;

// The demo ends without a screen, and so does a boss fight in which both fell.
Routine ShowEndScreen() {
    DeadScreenForHiddenBoss& dead = *DeadScreenForHiddenBoss::instance;
    ResultScreen& result = *ResultScreen::instance;
    // On the hidden stage the dead screen appears only if the boss survived. When neither screen
    // is shown and neither is live, the loop below ends at once and the caller goes on.
    if (GM::OnHiddenStage()) {
        if (!HiddenLevelController::instance->hiddenBossDie) dead.Show();
    } else if (!TouchEvent::IsDemo()) {
        result.Show();
    }
    while (dead.IsLive() || result.IsLive()) co_await NextStep;
}

Routine PayTheGems() {
    // The gems are added before the unlock check, so that it can count them. The short wait
    // precedes the first look at IsShowing(), so a display that starts slightly late is still
    // waited for.
    GM::AddGem(GM::instance->gemAmountInThisGame);
    GM::CheckMoreUnlockingEquips();
    co_await RealSeconds(0.1f);
    while (ShowingTheNewEquip::IsShowing()) co_await NextFrame;
}

}  // namespace

Routine Player::IE_Die(Vec2 force) {
    GM::instance->GO_BTN_Pause->SetActive(false);
    // The hit box and the attack zone go off before the first wait, so the falling player neither
    // takes nor deals hits during the routine.
    COL_HitBox->SetEnabled(false);
    AttackZoneColOff();
    Audio::MusicControl(false);
    Audio::Play(Sfx::KillingBlow);
    co_await WaitForSeconds(0.02f);

    at->Play(Kolvarin::Damaged, 1);
    EquipGetOrDrop(Equipping::Drop);
    co_await WaitForSeconds(0.02f);

    Collapse(force);
    RestartRoutine(CO_DeActive, IE_DeActive());
}

Routine Player::IE_DeActive() {
    GM& gm = *GM::instance;
    // Comes before the first wait, so the records are already up to date when the result screen
    // opens.
    RecordPlayedData();
    co_await ShowTheFall();
    co_await ShowEndScreen();

    HPcontrollerForPlayer::instance->ResetGage();
    HPcontrollerForEnemy::instance->ResetGage();
    co_await PayTheGems();
    if (!TouchEvent::IsDemo()) AdMobCtrl::CountGameOver();
    QuestManager::instance->Init();
    CanvasList::instance->GO_PropsForTitle_Toggle(true);
    QuestManager::instance->ShowNewQuestEffect();

    if (TouchEvent::IsDemo()) co_await RealSeconds(kDemoRestSeconds);
    // Follows PayTheGems(), so the saved total includes this game's gems, and precedes gm.Init(),
    // since it still needs their count.
    if (gm.gemAmountInThisGame >= 1 && !TouchEvent::IsDemo()) GPGS::instance->SaveCloud(true);
    gm.Init();
}

Routine Player::ShowTheFall() {
    const bool brief = Saved::slowMotionOff.IsSet();
    const float seconds = brief ? 1.f : 3.f;
    Cam::instance->ZoomInAndOutForCharacterDie(*TF_CenterBone, brief);
    BodyTrailSwtich(0);
    GM::SlowMotion(kDeathTimeScale, seconds);
    // Waits 1.1 or 3.1 real seconds, just past the slow motion. At a time scale of 0.02, a wait in
    // game time would run fifty times as long.
    co_await RealSeconds(seconds + 0.1f);

    Cam::Shake(0.2f, 0.4f);
    GM::instance->playerIsActive = false;
    Audio::Play(Sfx::Gong);
}

void Player::RecordPlayedData() {
    if (GM::OnHiddenStage() || TouchEvent::IsDemo()) return;
    const GM& gm = *GM::instance;
    Saved::enemiesKilled.Add(gm.enemiesKilledCountInThisGame);
    Saved::deaths.Add(1);
    if (gm.score > Saved::highestScore.Get()) {
        Saved::highestScore.Set(gm.score);
        CanvasList::instance->TXT_HighestScore->text = std::to_string(Saved::highestScore.Get());
        GPGS::instance->AddScoreToLeaderBoard(gm.score);
    }
    // Checked apart from the overall record: with a highest score of 5000 and an area best of
    // 1200, a score of 3000 changes only the area's.
    const SavedNumber areaBest = Saved::AreaScore(Saved::selectedAreaID.Get());
    if (gm.score > areaBest.Get()) areaBest.Set(gm.score);
    AnalyticsManager::instance->SendEventForPlayedTheArea(Saved::selectedAreaID.Get() + 1);
}

}  // namespace game
