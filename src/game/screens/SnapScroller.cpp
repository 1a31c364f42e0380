#include "game/screens/SnapScroller.h"

#include "game/core/CloakChallenge.h"
#include "game/core/GM.h"
#include "game/screens/CanvasList.h"
#include "game/screens/Phrases.h"
#include "game/services/TimeReward.h"

namespace game {
namespace {

constexpr float kReach = 50;
constexpr float kLargestScale = 1.5f;
constexpr float kWeaponRoom = 200;
constexpr float kArmourRoom = 250;

/// The backings of won items, from the plainest tier to the finest: chipped iron, groomed steel, jade gloss, dull
/// forgings, decorated steel and shining violet. Each stays light enough for a black helm.
constexpr Color kTierBackings[] = {Color::Hex(0xD9DBE6), Color::Hex(0xECDDC6), Color::Hex(0xD3ECD9),
                                   Color::Hex(0xD9C9E2), Color::Hex(0xBFD8F6), Color::Hex(0xB3A6F0)};
/// Lightning weapons stand on a night blue, their own bolts lighting it.
constexpr Color kLightningBacking = Color::Hex(0x3B5BC4);
constexpr Color kLockedBacking = Color::Hex(0x7F86C2);
constexpr int kWeaponFamilies = 6;

/// A weapon's tier is its row in the catalogue, the plain ones first; armour and cloaks climb the plain tiers along
/// their list.
Color BackingOf(EquipKind kind, int id) {
    constexpr int kTiers = std::ssize(kTierBackings);
    if (kind != EquipKind::Weapon) return kTierBackings[id * kTiers / EquipList(kind).Count()];
    const int tier = std::max(id - 1, 0) / kWeaponFamilies;
    return tier < kTiers ? kTierBackings[tier] : kLightningBacking;
}

/// What is left to do once the gems or the score suffice, by kind. A weapon needs nothing more.
constexpr std::string_view kChallenges[] = {"", "Kill a man wearing helm", "Kill the Monster",
                                            "Kill the archer\nwearing boots", "Kill a man in a cloak"};

/// `id` is that of a locked item, and so never 0.
std::string HowToUnlock(EquipKind kind, int id) {
    const EquipList list(kind);
    const int gems = Saved::playerGem.Get();
    if (kind == EquipKind::Cloak) {
        if (const int score = ScoreForCloakChallenge(id - 1); Saved::highestScore.Get() < score) {
            return std::string(LanguageData::TXT("Get a high score")) + " " + Highlighted(std::to_string(score));
        }
    }
    if (gems < list[id - 1].price) return std::string(LanguageData::TXT("Previous Equip Unlock Required"));
    if (gems < list[id].price) return "<sprite=3>X" + std::to_string(list[id].price - gems);
    return std::string(LanguageData::TXT(kChallenges[static_cast<int>(kind)]));
}

}  // namespace

SnapScroller::SnapScroller() : Carousel(kReach, kLargestScale) {}

void SnapScroller::OnEnable() {
    if (kind_) return ShowItem(*kind_, SelectedPanID());
    ShowKind(EquipKind::Weapon);
}

void SnapScroller::ShowKind(EquipKind kind) {
    if (kind != kind_) ShowItem(kind, EquipList(kind).Selected().Get());
}

void SnapScroller::ShowItem(EquipKind kind, int id) {
    kind_ = kind;
    // The tab pictures are drawn for the open tab; tinted black, they shade the others.
    for (int tab = 0; tab < kEquipKindCount; ++tab) {
        IMG_EquipSelectBtnList[tab]->color = EquipKind{tab} == kind ? kWhite : kBlack;
    }
    ShowPans();
    LayOut(EquipList(kind).Count(), kind == EquipKind::Weapon ? kWeaponRoom : kArmourRoom, id);
}

void SnapScroller::ShowPans() {
    const EquipList list(*kind_);
    for (int id = 0; id < list.Count(); ++id) {
        const Pan& pan = pans[id];
        const bool unlocked = id <= list.Unlocked().Get();
        list.Show(id, *pan.IMG_Item);
        pan.IMG_Backing->color = unlocked ? BackingOf(*kind_, id) : kLockedBacking;
        pan.GO_Lock->SetActive(!unlocked);
        pan.GO_Worn->SetActive(id == list.Selected().Get());
    }
}

void SnapScroller::ShowSelectedPan() {
    const EquipList list(*kind_);
    const int id = SelectedPanID();
    const bool unlocked = id <= list.Unlocked().Get();
    TXT_EquipType->text = list[id].type;
    TXT_EquipType->Object().SetActive(!list[id].type.empty());
    TXT_EquipName->text = LanguageData::TXT(list[id].name);
    TXT_NeedGemAmount->text = unlocked ? "" : HowToUnlock(*kind_, id);
    GO_NeedGemAmount->SetActive(!TXT_NeedGemAmount->text.empty());
    selectOrLock.Show(unlocked);
    // Gems are what a video brings, and a cloak is won only by a fight.
    const bool gemsAreShort = !unlocked && *kind_ != EquipKind::Cloak && Saved::playerGem.Get() < list[id].price;
    TimeReward::ShowBTN_PlayVideoRewardAd(gemsAreShort);
}

void SnapScroller::Choose() {
    const EquipList list(*kind_);
    if (SelectedPanID() > list.Unlocked().Get()) return;
    list.Selected().Set(SelectedPanID());
    CanvasList::instance->Panel_Equip_Toggle();
    GM::instance->Init();
}

}  // namespace game
