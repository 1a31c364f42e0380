#include "game/screens/ShowVideoRewardGems.h"

#include "game/core/Audio.h"
#include "game/core/GM.h"
#include "game/screens/CanvasList.h"
#include "game/screens/FlyingGemImageForUI.h"
#include "game/screens/ShowGemCountForTheNextItem.h"
#include "game/services/GPGS.h"

namespace game {
namespace {

constexpr int kPrize = 5;
/// Until the gems have all come out, a tap does nothing: a player still tapping at the boss must not miss them.
constexpr std::string_view kWaitingState = "WaitForTap";

}  // namespace

void ShowVideoRewardGems::Show(std::string_view kind) {
    kindOfShow = kind;
    RestartRoutine(co_, IE_Show());
}

Routine ShowVideoRewardGems::IE_Show() {
    co_await NextFrame;
    GO_Container->SetActive(true);
    if (kindOfShow == kForAds) at->Play("GetVideoRewardGemsShow", 0);
    if (kindOfShow == kForGemBoss) at->Play("GetRewardGemsShowForGemBoss", 0);
}

void ShowVideoRewardGems::BTN_Collect() {
    if (!IsShowing() || !at->IsIn(kWaitingState)) return;
    at->Play(kindOfShow == kForGemBoss ? "CollectForGemBoss" : "Collect", 0);
}

void ShowVideoRewardGems::ForAnim() const {
    GM::AddGem(kPrize);
    ShowGemCountForTheNextItem::instance->Show();
    GPGS::instance->SaveCloud(true);
}

void ShowVideoRewardGems::ForGemBoss() {
    if (kindOfShow != kForGemBoss) return;
    at->Play("New State", 0);
    Audio::Play(UiSound::GemShower);
    GM::AddGem(kPrize);
    CheckMoreUnlockingEquipsForAnim();
    FlyingMultipleGemImages();
    DeActive();
}

// A gem boss's prize is taken on his stage, which the title waits to follow.
void ShowVideoRewardGems::CheckMoreUnlockingEquipsForAnim() {
    GM::CheckMoreUnlockingEquips();
    if (CanvasList::instance->TitleIsUp()) CanvasList::instance->GO_PropsForTitle_Toggle(true);
    CanvasList::instance->showConcentrationCircleForUI();
}

void ShowVideoRewardGems::FlyingMultipleGemImages() const {
    const Vec2 counter = ShowGemCountForTheNextItem::GemTarget();
    for (int i = 0; i < kGemCount; ++i) {
        GM::FlyingGemImageForUI(TF_IMG_GemList[i]->Position(), counter, gemImageNumberList[i],
                                FlyingGemImageForUI::kLarge);
    }
}

}  // namespace game
