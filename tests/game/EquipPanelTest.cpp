/*
 * Drives the equip panel and the next-item widget through named buttons, then checks labels,
 * tints, worn sprites and saved numbers. The saved numbers link the steps: a test sets what is
 * unlocked, owned or chosen, and the panel, the widget and the hero are then read for the result.
 * The column is one shared object for all five kinds, so which tab was left open matters to the
 * tests that close and reopen the panel.
 */
#include "MenuTest.h"
#include "engine/system/Store.h"
#include "game/core/GM.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/Player.h"
#include "game/fighters/WeaponAbility.h"
#include "game/fighters/rig/Figure.h"
#include "game/screens/ShowGemCountForTheNextItem.h"
#include "game/screens/ShowingTheNewEquip.h"
#include "game/screens/SnapScroller.h"

namespace game {
namespace {

SnapScroller& Column() {
    return *SnapScroller::instance;
}

class EquipPanelTest : public MenuTest {};

/// The hero in the game wears the first piece of each kind, and holds the first weapon.
void ExpectTheFirstOfEachKindWorn() {
    EXPECT_EQ(Player::instance->SCRT_WeaponAbility->equipName, "Abandoned Sword");
    EXPECT_EQ(Player::instance->SR_Helm->sprite, Sprites::instance->helmSpriteList[1]);
    EXPECT_EQ(Player::instance->SR_Bracers->sprite, Sprites::instance->bracersSpriteList[1]);
    EXPECT_EQ(Player::instance->SR_Boots->sprite, Sprites::instance->bootsSpriteList[1]);
}

TEST_F(EquipPanelTest, EachKindIsChosenAndThenWorn) {
    // One unlocked piece per kind makes Item1 selectable and keeps Item2 locked.
    for (int kind = 0; kind < kEquipKindCount; ++kind) EquipList(EquipKind{kind}).Unlocked().Set(1);
    Launch();
    int kind = 0;
    // The tabs must stand in the order of EquipKind, because kind++ pairs each name with its list
    // by position.
    for (const auto* tab : {"WeaponTab", "HelmTab", "BracersTab", "BootsTab", "CloakTab"}) {
        const SavedNumber worn = EquipList(EquipKind{kind++}).Selected();
        // Item2 is pressed last, so the locked piece is the current one when the select button is
        // pressed, and the saved choice has to stay 0.
        PressAll({"Equip", tab, "Item1", "Item2", "SelectTheEquip"});
        EXPECT_EQ(worn.Get(), 0) << tab << ": the second item is locked";
        PressAll({"Item1", "SelectTheEquip"});
        EXPECT_EQ(worn.Get(), 1) << tab;
    }

    PressAll({"TapToStart", "PlayTheArea"});
    ExpectTheFirstOfEachKindWorn();
}

// A save that another program wrote, or a merge of two machines' progress, may choose pieces still locked.
TEST_F(EquipPanelTest, APieceChosenThatIsStillLockedLeavesTheLastUnlockedWorn) {
    for (int kind = 0; kind < kEquipKindCount; ++kind) {
        const EquipList pieces(EquipKind{kind});
        pieces.Unlocked().Set(1);
        // Written straight to the store under the list's key. With 1 piece unlocked and 5000
        // chosen, piece 1 must be worn.
        engine::Store::SetInt(pieces.Selected().key, 5000);
    }
    Launch();
    PressAll({"TapToStart", "PlayTheArea"});
    ExpectTheFirstOfEachKindWorn();
}

// The open tab's picture is shown as drawn, and the others are tinted black.
TEST_F(EquipPanelTest, TheOpenTabIsWhiteAndTheOthersBlack) {
    Launch();
    // Checks every tab, so one that stays white after another was opened fails too.
    const auto expectOpen = [](int open) {
        for (int tab = 0; tab < kEquipKindCount; ++tab) {
            const Color tint = Column().IMG_EquipSelectBtnList[tab]->color;
            EXPECT_EQ(tint, tab == open ? kWhite : kBlack) << "tab " << tab << " with tab " << open << " open";
        }
    };
    PressAll({"Equip"});
    expectOpen(0);
    // CloakTab comes twice in a row to show that pressing the open tab leaves it open. BootsTab
    // comes last, and tab 3 must still be open when the panel is reopened.
    const struct {
        std::string_view tab;
        int open;
    } presses[] = {{"HelmTab", 1},  {"CloakTab", 4},  {"CloakTab", 4}, {"BracersTab", 2},
                   {"BootsTab", 3}, {"WeaponTab", 0}, {"BootsTab", 3}};
    for (const auto& [tab, open] : presses) {
        PressAll({tab});
        expectOpen(open);
    }
    PressAll({"EquipBack", "Equip"});
    expectOpen(3);
}

TEST_F(EquipPanelTest, ADragPicksNothingAndTheListKeepsItsPlace) {
    // Without gems not even the first weapon, at 1 gem, can be afforded.
    GiveGems(0);
    Launch();
    PressAll({"Equip"});
    Swipe({447, 360}, {447, 690}, 2);
    PressAll({"WeaponTab", "EquipBack", "Equip"});
    // The drag leaves the second weapon in view, and neither the tab press nor reopening moves it.
    // The saved choice stays 0, since scrolling is not selecting.
    EXPECT_EQ(Column().SelectedPanID(), 2);
    EXPECT_EQ(Column().TXT_EquipName->text, "Abandoned Battle Axe");
    EXPECT_EQ(Saved::selectedWeaponID.Get(), 0);
}

TEST_F(EquipPanelTest, ALockedItemSaysWhatIsMissing) {
    Saved::currentUnlockedAreaNumber.Set(1);
    Launch();
    PressAll({"Equip"});
    const EquipList helms(EquipKind::Helm);
    // Each row satisfies one more condition than the one before it for its kind. The second helm
    // first lacks its predecessor, then 3 gems, then only the kill; the cloak is one point short
    // of 22000, then lacks only the kill.
    const struct {
        EquipKind kind;
        int gems;
        int best;
        std::string_view need;
    } cases[] = {
        {EquipKind::Helm, helms[1].price - 1, 0, "Previous Equip Unlock Required"},
        {EquipKind::Helm, helms[2].price - 3, 0, "<sprite=3>X3"},
        {EquipKind::Helm, helms[2].price, 0, "Kill a man wearing helm"},
        {EquipKind::Cloak, 0, 21999, "22000"},
        {EquipKind::Cloak, 0, 22000, "Kill a man in a cloak"},
    };
    for (const auto& [kind, gems, best, need] : cases) {
        Saved::playerGem.Set(gems);
        Saved::highestScore.Set(best);
        Column().ShowItem(kind, 2);
        EXPECT_NE(Column().TXT_NeedGemAmount->text.find(need), std::string::npos) << need;
    }
}

// The first weapons cost 1, 3, 6 and 10 gems.
TEST_F(EquipPanelTest, WeaponsUnlockPopupByPopupAndTheWidgetLeadsToTheNext) {
    Saved::playerGem.Set(4);
    Launch();
    // Four gems reach the prices 1 and 3 but not 6, so exactly two popups come, and each is tapped
    // away before the next is awaited.
    for (const int weapon : {1, 2}) {
        Wait(1.2);
        ASSERT_TRUE(ShowingTheNewEquip::IsShowing());
        EXPECT_EQ(Saved::currentUnlockedWeaponNumber.Get(), weapon);
        Tap({640, 360});
    }
    Wait(1);
    const auto& widget = *ShowGemCountForTheNextItem::instance;
    // Gems are compared with the price, not spent: 6 - 4 leaves 2. The filler runs from the
    // previous price to the next, so (4 - 3) / (6 - 3) gives a third.
    EXPECT_EQ(widget.TXT_GemCountForTheNextItem->text, "<sprite=3>2 LEFT");
    EXPECT_NEAR(widget.IMG_FillerForTheNextItem->FillAmount(), 1 / 3.f, 0.01f);

    // The helm list is left open, so the widget has to switch the column back to weapons.
    PressAll({"Equip", "HelmTab", "EquipBack", "NextItem"});
    EXPECT_EQ(Column().TXT_EquipName->text, "Abandoned Spear");
}

// No weapon costs as much as the second helm, so one gem short of it the widget leads there.
TEST_F(EquipPanelTest, TheWidgetOpensOnItsItemEvenInTheListThatIsShowing) {
    Launch();
    const EquipList helms(EquipKind::Helm);
    GiveGems(helms[2].price - 1);
    // The gems were given after the launch, so Init runs again before the widget is read.
    GM::instance->Init();
    PressAll({"Equip", "HelmTab", "EquipBack"});
    ASSERT_EQ(ShowGemCountForTheNextItem::instance->TXT_GemCountForTheNextItem->text, "<sprite=3>1 LEFT");

    PressAll({"NextItem"});
    EXPECT_EQ(Column().SelectedPanID(), 2);
    EXPECT_EQ(Column().TXT_EquipName->text, helms[2].name);
}

}  // namespace
}  // namespace game
