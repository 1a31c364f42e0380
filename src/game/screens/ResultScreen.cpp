/*
 * Counts the won gems out one at a time, and counts on from there when a bonus is added. Show and
 * GetDoubleReward each start a routine that goes through RevealTheRest, with revealed_ marking the
 * place reached. Both hide the buttons first, and their routines bring them back once the count is
 * done. On exit, the pictured gems fly to the title's counter.
 */
#include "game/screens/ResultScreen.h"

#include <fmt/core.h>

#include "game/core/Audio.h"
#include "game/core/GM.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/Sprites.h"
#include "game/screens/CanvasList.h"
#include "game/screens/ComboText.h"
#include "game/screens/FlyingGemImageForUI.h"
#include "game/screens/LanguageData.h"
#include "game/screens/ShowGemCountForTheNextItem.h"
#include "game/services/AdMobCtrl.h"

namespace game {
namespace {

constexpr int kLargestBonus = 10;
constexpr float kSecondsPerGem = 0.08f;

// A few gems are shown large. Many stand in longer rows, and smaller.
constexpr float kTrayWidth = 900;
constexpr int kFewColumns = 10;
constexpr int kManyColumns = 17;

// Doubles the win only up to the limit: 7 gems bring 7 more, 30 bring 10.
int Bonus() {
    return std::min(GM::instance->gemAmountInThisGame, kLargestBonus);
}

int PicturedGems() {
    return std::min(GM::instance->gemAmountInThisGame, ResultScreen::kSlotCount);
}

}  // namespace

void ResultScreen::Show() {
    TXT_Score->text = std::to_string(GM::instance->score);
    TXT_NewScore->text = ComboText::instance->TXT_NewScore->text;
    TXT_DoubleReward->text = fmt::format("{}\n<sprite=3>{}", LanguageData::TXT("GET MORE"), Bonus());
    for (GameObject* slot : GO_GemList) slot->SetActive(false);
    // Without gems there is nothing to double either, so the tray stays away for good.
    GO_GemTray->SetActive(GM::instance->gemAmountInThisGame > 0);
    ShowCount(0);
    // Comes after the tray is switched, because BTNSwitch reads the tray's state to place the
    // buttons.
    BTNSwitch(false, false);
    CanvasList::instance->GO_Hud->SetActive(false);
    Open();
    StartRoutine(IE_Show());
}

Routine ResultScreen::IE_Show() {
    co_await WaitForSeconds(1);
    co_await RevealTheRest();
    BTNSwitch(AdMobCtrl::RewardedVideoIsLoaded() && GM::instance->gemAmountInThisGame > 0, true);
}

void ResultScreen::GetDoubleReward() {
    BTNSwitch(false, false);
    GM::instance->gemAmountInThisGame += Bonus();
    StartRoutine(IE_ShowDoubleReward());
}

Routine ResultScreen::IE_ShowDoubleReward() {
    co_await WaitForSeconds(0.8f);
    co_await RevealTheRest();
    BTNSwitch(false, true);
}

Routine ResultScreen::RevealTheRest() {
    const Sprites::List gems = Sprites::instance->gemSpriteList;
    // Arranged for the new total before any gem is added, since a bonus can change the columns:
    // going from 18 gems to 28 moves the slots already shown from rows of 10 to rows of 17.
    ArrangeSlots(PicturedGems());
    // Starting at revealed_ leaves the earlier gems alone: after 8 gems and a bonus of 8, only
    // slots 8 to 15 are filled.
    for (int i = revealed_; i < PicturedGems(); ++i) {
        co_await WaitForSeconds(kSecondsPerGem);
        // The picture's number is kept so that the gem that flies off on exit looks like the one
        // in the slot.
        gemImageNumberList_[i] = Random::Int(0, static_cast<int>(gems.size()));
        IMG_GemList[i]->sprite = gems[gemImageNumberList_[i]];
        GO_GemList[i]->SetActive(true);
        ShowCount(i + 1);
        Audio::Play(Sfx::GemTing);
    }
    // Adds the gems that have no slot in one go: with 60, the count jumps from 50 to 60.
    ShowCount(GM::instance->gemAmountInThisGame);
}

// In rows, each centred in the tray.
void ResultScreen::ArrangeSlots(int amount) const {
    const int columns = amount <= 2 * kFewColumns ? kFewColumns : kManyColumns;
    const int rows = (amount + columns - 1) / columns;
    const float pitch = kTrayWidth / static_cast<float>(columns);
    // Gives the distance from the middle in steps of one pitch. For 24 gems there are 17 columns
    // and 2 rows; the second row holds 7, so its places run from -3 to 3. The row's value is
    // negated to put the first row on top.
    const auto fromMiddle = [](int index, int of) { return static_cast<float>(2 * index - of + 1) / 2; };
    for (int i = 0; i < amount; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, amount - row * columns);
        GO_GemList[i]->SetLocalPosition(Vec2{fromMiddle(i % columns, inRow), -fromMiddle(row, rows)} * pitch);
        GO_GemList[i]->SetLocalScale(pitch);
    }
}

void ResultScreen::ShowCount(int amount) {
    revealed_ = amount;
    TXT_GemCount->text = fmt::format("<sprite=3>{}", amount);
}

void ResultScreen::BTNSwitch(bool doubleReward, bool exit) const {
    // Alone, the exit stands in the middle.
    const Vec2 row = GO_GemTray->ActiveSelf() ? Vec2{} : rowWithoutGems;
    // Shifting the row by the exit's own x, negated, cancels its offset and so centres it.
    TF_Buttons->SetLocalPosition(row + Vec2{doubleReward ? 0 : -GO_BTN_Exit->LocalPosition().x, 0});
    GO_BTN_DoubleReward->SetActive(doubleReward);
    GO_BTN_Exit->SetActive(exit);
}

void ResultScreen::BTN_Exit() {
    if (!GO_BTN_Exit->ActiveInHierarchy()) return;
    FlyingMultipleGemsForUI();
    Object().SetActive(false);
}

void ResultScreen::FlyingMultipleGemsForUI() const {
    const Vec2 counter = ShowGemCountForTheNextItem::GemTarget();
    for (int i = 0; i < PicturedGems(); ++i) {
        GM::FlyingGemImageForUI(GO_GemList[i]->Position(), counter, gemImageNumberList_[i],
                                FlyingGemImageForUI::kLarge);
    }
}

}  // namespace game
