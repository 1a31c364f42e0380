/*
 * Keeps the quests in the save and mirrors them in the rows of the title. A death adds to the
 * amount of each slot whose quest it meets, and a slot whose amount reaches its target shows a
 * button. Pressing that empties the slot, pays a gem, and draws and shows a new quest. A slot's
 * state is worked out from its saved amount and target, so no separate flag has to agree with
 * them.
 */
#include "game/core/QuestManager.h"

#include <fmt/core.h>

#include "game/core/Audio.h"
#include "game/core/GM.h"
#include "game/core/Goal.h"
#include "game/core/Palette.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/AttackInfo.h"
#include "game/screens/CanvasList.h"
#include "game/screens/FlyingGemImageForUI.h"
#include "game/screens/LanguageData.h"
#include "game/screens/ShowGemCountForTheNextItem.h"

namespace game {
namespace {

constexpr int kRewardPictureCount = 3;

const Quest& QuestIn(int slot) {
    return QuestList()[Saved::KindOfQuest(slot).Get()];
}

bool IsEmpty(int slot) {
    // The target doubles as the sign of a filled slot. PushedQuestButton stores 0 there to empty
    // one.
    return !Saved::MaxAmountOfQuest(slot).IsSet();
}

bool IsComplete(int slot) {
    // The check for an empty slot matters, since an amount of 0 would meet a target of 0.
    return !IsEmpty(slot) && Saved::AmountOfQuest(slot).Get() >= Saved::MaxAmountOfQuest(slot).Get();
}

/// A beginner is not sent after bosses whom he cannot have met.
int KindsWithinReach() {
    const int best = Saved::highestScore.Get();
    // The result is the bound for a draw from 0, so the order of the quest list matters: below
    // 7000 points, only kinds 0 to 3 can come.
    if (best < 7000) return 4;
    return best < 12500 ? 6 : kQuestKindCount;
}

bool IsInAnotherSlot(int kind, int slot) {
    for (int other = 0; other < kQuestSlotCount; ++other) {
        if (other != slot && Saved::KindOfQuest(other).Get() == kind) return true;
    }
    return false;
}

}  // namespace

void QuestManager::FindTheQuest(std::string_view objName, WeaponFamily held, const AttackInfo& attackInfo) {
    if (TouchEvent::IsDemo()) return;
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        const QuestKind kind{Saved::KindOfQuest(slot).Get()};
        if (CountsToward(kind, {objName, held, attackInfo.kindOfWeapon})) AddAmountOfTheQuest(slot);
    }
}

void QuestManager::AddAmountOfTheQuest(int slot) {
    Saved::AmountOfQuest(slot).Add(1);
    const int amount = Saved::AmountOfQuest(slot).Get();
    const int target = Saved::MaxAmountOfQuest(slot).Get();
    // Testing for equality announces the end once. With a target of 10, the ninth death shows
    // progress, the tenth shows the quest as cleared, and later ones show nothing.
    if (amount == target) Goal::instance->ShowClearedQuest(QuestIn(slot).questName);
    if (amount < target) Goal::instance->ShowQuest(QuestIn(slot).questName, amount, target);
}

void QuestManager::Init() {
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        SetQuest(slot);
        ShowQuest(slot);
    }
}

void QuestManager::SetQuest(int slot) {
    if (!Saved::firstPlay.IsSet() || !IsEmpty(slot)) return;
    Saved::KindOfQuest(slot).Set(NewQuestNumber(slot));
    Saved::AmountOfQuest(slot).Set(0);
    // QuestIn looks up the kind that was stored two lines above, so that has to be saved first.
    Saved::MaxAmountOfQuest(slot).Set(QuestIn(slot).maxAmount / Division(QuestIn(slot)));
    rows[slot].isNew = true;
}

int QuestManager::NewQuestNumber(int slot) {
    while (true) {
        const int kind = Random::Int(0, KindsWithinReach());
        // The other slots can rule out two kinds at most, and at least four are in reach, so a
        // free one is always left to draw. This slot's own last kind may come again.
        if (!IsInAnotherSlot(kind, slot)) return kind;
    }
}

int QuestManager::Division(const Quest& quest) {
    const int gems = Saved::playerGem.Get();
    const int divisor = gems < 50 ? 5 : gems < 500 ? 3 : 1;
    // A quest for 30 asks for 6 below 50 gems, 10 below 500 and 30 from there on. The cap keeps
    // small quests from dividing down to 0, which would mean an empty slot: a maximum of 2 is
    // divided by 2, not 5.
    return std::min(divisor, quest.maxAmount);
}

void QuestManager::ShowQuest(int slot) {
    Row& row = rows[slot];
    const int amount = Saved::AmountOfQuest(slot).Get();
    const int target = Saved::MaxAmountOfQuest(slot).Get();
    const bool complete = IsComplete(slot);

    row.GO_Progress->SetActive(!complete);
    row.GO_BTN_Quest->SetActive(complete);
    row.IMG_QuestBorderLine->color = complete ? Palette::Gold : Palette::Cyan;
    // An empty slot has no target to divide by.
    row.IMG_QuestBorderLine->SetFillAmount(IsEmpty(slot) ? 0 : static_cast<float>(amount) / static_cast<float>(target));
    if (complete) {
        // The picture is kept in the row so that the gem which flies off on a press looks the
        // same.
        row.gemPicture = Random::Looks().Int(0, kRewardPictureCount);
        row.IMG_KindOfQuest->sprite = Sprites::instance->gemSpriteList[row.gemPicture];
    } else {
        row.IMG_KindOfQuest->sprite = Sprites::instance->questSpriteList[Saved::KindOfQuest(slot).Get()];
        row.TXT_KindOfQuest->text = LanguageData::TXT(QuestIn(slot).questName);
        row.TXT_AmountOfQuest->text = fmt::format("{} / {}", amount, target);
    }
}

void QuestManager::PushedQuestButton(int slot) {
    if (!IsComplete(slot)) return;
    // The gem takes its start and picture from the row, so it is sent off before the row is drawn
    // anew.
    GM::FlyingGemImageForUI(rows[slot].GO_BTN_Quest->Position(), ShowGemCountForTheNextItem::GemTarget(),
                            rows[slot].gemPicture, FlyingGemImageForUI::kLarge);
    // SetQuest fills empty slots only, so the finished quest has to be cleared first.
    Saved::MaxAmountOfQuest(slot).Set(0);
    RestartRoutine(co_, IE_GetQuestReward());
    SetQuest(slot);
    ShowQuest(slot);
    Saved::questsCleared.Add(1);
    PlayNewQuestEffect(rows[slot]);
}

Routine QuestManager::IE_GetQuestReward() {
    // The gem is paid before the first wait. A press on another slot's button restarts this
    // routine, which can cut off just the check below, and the new run makes that check itself.
    GM::AddGem(1);
    Audio::Play(UiSound::GemShower);
    co_await RealSeconds(0.5f);
    GM::CheckMoreUnlockingEquips();
    if (CanvasList::instance->TitleIsUp()) CanvasList::instance->GO_PropsForTitle_Toggle(true);
}

void QuestManager::PlayNewQuestEffect(Row& row) {
    // With the flag cleared, ShowNewQuestEffect does not play the effect a second time.
    row.isNew = false;
    row.AT_NewQuestEffect->Play("IMG_NewQuestEffectShow", 0);
}

void QuestManager::ShowNewQuestEffect() {
    for (Row& row : rows) {
        if (row.isNew) PlayNewQuestEffect(row);
    }
}

void QuestManager::OffNewQuestEffect() {
    for (Row& row : rows) {
        // Effects still waiting to be played are dropped as well.
        row.isNew = false;
        row.AT_NewQuestEffect->Play("Hidden", 0);
    }
}

}  // namespace game
