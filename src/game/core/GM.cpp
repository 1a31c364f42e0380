/*
 * Leads from the launch to the title and from there into an area game or a boss fight. `Init` sets
 * up the title, and `BeginFight` does what both kinds of fight share; each clears the field and
 * the canvas before it sets up the hero, the camera and the background. `AllAreasInfo::areaNumber`
 * must be set before either of them runs, because the background is built from it.
 */
#include "game/core/GM.h"

#include "engine/draw/Stage.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "engine/system/Store.h"
#include "game/core/AllObjectsInfo.h"
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Goal.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/LevelController.h"
#include "game/core/Pool.h"
#include "game/core/QuestManager.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AllAreasInfo.h"
#include "game/fighters/Player.h"
#include "game/scenery/Background.h"
#include "game/screens/AreaListScroller.h"
#include "game/screens/CanvasList.h"
#include "game/screens/ComboText.h"
#include "game/screens/Countdown.h"
#include "game/screens/HPcontroller.h"
#include "game/screens/TextBubble.h"
#include "game/services/AdMobCtrl.h"
#include "game/services/TimeReward.h"

namespace game {

// The records are shared by all scenes, and those of the last one name enemies that are gone.
void GM::Awake() {
    AllObjectsInfo::Reset();
    if (AdMobCtrl::instance) AdMobCtrl::instance->GO_JustTXT_TestDevice->SetActive(false);
}

void GM::Start() {
    StartRoutine(IE_Launch());
}

Routine GM::IE_Launch() {
    // Both switches come before `Init`, whose `MusicControl` looks at the music position last
    // applied to decide on the wind.
    Audio::MasterSwitch(Saved::masterSwitch.Get());
    Audio::MusicSwitch(Saved::musicSwitch.Get());
    // The saved ID is one lower than the area number: a saved 2 selects area 3. With nothing saved
    // the number is 0.
    AllAreasInfo::areaNumber = Saved::selectedAreaID.IsSet() ? Saved::selectedAreaID.Get() + 1 : 0;
    co_await WaitForSeconds(1);
    Init();
    TimeReward::instance->Init();
}

void GM::Init() {
    // An area start may still be waiting for its half second or its hint, and would then write the
    // score and show the goal over the title.
    StopRoutine(CO_AreaStart);
    SetScreen();
    Background::instance->ShowSetPiece(Background::SetPiece::None);
    currentSlowMotionDuration_ = 0;
    gemAmountInThisGame = 0;
    kindOfStage = Stage::Area;
    score = 0;
    HiddenLevelController::instance->Leave();
    Audio::MusicControl(false);
    // The effects stay mute until `BeginFight` switches them on.
    Audio::SfxSwitch(Audio::kOff);
    ClearField();
    ClearHud();
    GO_BTN_Pause->SetActive(false);
    TimeReward::ShowBTN_PlayVideoRewardAdForResurrection(false);

    GO_Player->SetActive(true);
    Player::instance->Init();
    Cam::instance->Init();
    Background::instance->Init(AllAreasInfo::areaNumber);
    TouchEvent::instance->Init();
    GO_BloodScreen->SetActive(false);
    LevelController::instance->Init();
    QuestManager::instance->Init();
    CheckMoreUnlockingEquips();
    CanvasList::instance->GO_PropsForTitle_Toggle(true);
    QuestManager::instance->ShowNewQuestEffect();
    AreaListScroller::instance->ForeseeOpening();
}

void GM::SetScreen() {
    Device::instance->KeepDisplayAwake();
    // Height over width: 1080 by 1920 pixels give about 1.78.
    Store::SetFloat(Saved::kScreenRatio, Screen::Size().y / Screen::Size().x);
}

void GM::ClearField() {
    Pool::instance->DeActiveAllObject();
    // This empties all slots at once, so the objects that held them have to leave the field in the
    // same call.
    AllObjectsInfo::Reset();
}

void GM::ClearHud() {
    const CanvasList& canvas = *CanvasList::instance;
    canvas.TXT_Score->text.clear();
    canvas.TXT_Level->text.clear();
    ComboText::instance->Init();
    HPcontrollerForPlayer::instance->ResetGage();
    HPcontrollerForEnemy::instance->ResetGage();
    TextBubble::instance->Hide();
    Countdown::instance->DeActive();
    for (GameObject* screen : {canvas.GO_Hud, canvas.GO_ResultScreen, canvas.GO_DeadScreenForHiddenBoss}) {
        screen->SetActive(false);
    }
    // Switching a hint off also ends the wait of an `IE_ShowHint` that is still running for it.
    for (GameObject* hint : GO_HowToContol) hint->SetActive(false);
}

void GM::BeginFight() {
    CanvasList::instance->GO_PropsForTitle_Toggle(false);
    // What the title foresaw will not be shown in this fight, and would only take memory.
    engine::Stage::ForgetAll();
    score = 0;
    enemiesKilledCountInThisGame = 0;
    appearedCountOfbossList = {};
    ClearField();
    ClearHud();
    // Has to follow `ClearHud`, which switches the HUD off along with the result screens.
    CanvasList::instance->GO_Hud->SetActive(true);
    HPcontrollerForPlayer::instance->Refill();
    GO_BTN_Pause->SetActive(true);
    Cam::instance->Init();
    Player::instance->Init();
    Background::instance->Init(AllAreasInfo::areaNumber);
    TouchEvent::instance->TouchEventStart();
    Audio::SfxSwitch(Audio::kOn);
}

void GM::TapToStart() {
    CanvasList::instance->Panel_AreaSelector_Toggle();
}

void GM::AreaStart() {
    // The demo hero may be near death, and his veil must not carry over.
    if (GO_BloodScreen->ActiveSelf()) Init();
    RestartRoutine(CO_AreaStart, IE_AreaStart());
}

Routine GM::IE_AreaStart() {
    kindOfStage = Stage::Area;
    // The camera's `Init` would only set the time scale back. This also stops the routine and
    // clears its duration, against which the next request is measured.
    RemoveSlowMotion();
    BeginFight();
    LevelController::instance->Init();
    Audio::MusicControl(true, Music::Areas);

    // Has to follow `BeginFight`, which forgets all that was foreseen. The half second after it
    // gives the picture time to get ready.
    if (!Saved::firstPlay.IsSet()) engine::Stage::Foresee(this, {hintPicture});
    co_await RealSeconds(0.5f);
    // The score and the goal wait until the player has closed the hint.
    if (!Saved::firstPlay.IsSet()) co_await IE_ShowHint(Hint::Controls);
    CanvasList::instance->TXT_Score->text = std::to_string(score);
    Goal::instance->ShowGoal();
}

void GM::GoToTheHiddenBossStage(Challenge kindOfHiddenStage) {
    if (GO_BloodScreen->ActiveSelf()) Init();
    kindOfStage = Stage::HiddenBoss;
    // The saved number is one lower than the area's: a saved 3 leads to area 4.
    AllAreasInfo::areaNumber = Saved::currentUnlockedAreaNumber.Get() + 1;
    playerResurrectionCount = 0;
    using enum Background::SetPiece;
    Background::instance->ShowSetPiece(kindOfHiddenStage == Challenge::GemBoss ? CrystalMountain : Golem);
    QuestManager::instance->OffNewQuestEffect();
    BeginFight();
    // Comes after `BeginFight`, which would clear away anything placed on the field before it.
    HiddenLevelController::instance->Init(kindOfHiddenStage);
    // Unlike the area track, this one does not wait for a score.
    Audio::MusicControl(true, Music::Bosses);
}

void GM::Restart() {
    // Loading the active scene anew runs `Awake` and `Start` again, so the shared records are
    // emptied and the title follows.
    Scene::Load(Scene::ActiveName());
}

}  // namespace game
