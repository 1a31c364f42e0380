/*
 * Drives the title screen through its named controls and checks which controls can be pressed
 * afterwards, what has been saved and what is drawn. The tests mostly write the save, then launch
 * or reopen a panel, and look at the badges, pulses and popups that follow from those values.
 * Several tests run a table of cases in one session, so each row has to leave the title usable for
 * the next. The panel texts are read in three languages by walking the object tree.
 */
#include "MenuTest.h"
#include "game/core/GM.h"
#include "game/core/HiddenLevelController.h"
#include "game/screens/ConcentrationCircleForUI.h"
#include "game/screens/Overlays.h"
#include "game/screens/SnapScroller.h"
#include "game/services/AdCard.h"
#include "game/services/RequestRating.h"

namespace game {
namespace {

class TitleTest : public MenuTest {
protected:
    // The enum value is the index into the list of circles, so the two orders must agree. Any
    // opacity above zero counts as a pulse, which is why callers wait a moment before asking.
    static bool Pulses(Pulse pulse) {
        return Hub().SCRT_ConcentrationCircleForUI[static_cast<std::size_t>(pulse)]->tf->opacity > 0;
    }
};

TEST_F(TitleTest, EveryPanelHidesThePropsAndClosesByTouchAndByTheBackKey) {
    Launch();
    Wait(0.5);
    // The reference for both ways of closing: a control left behind or lost by a panel makes the
    // lists differ.
    const auto bareTitle = Controls();
    EXPECT_FALSE(CanPress("NextItem")) << "there is no gem yet";
    for (const auto& [open, close] :
         {std::pair{"TapToStart", "AreasBack"}, {"Equip", "EquipBack"}, {"Menu", "MenuBack"}}) {
        PressAll({open, close});
        EXPECT_EQ(Controls(), bareTitle) << open;

        PressAll({open});
        // The demonstration starts over behind an open panel.
        GM::instance->Init();
        EXPECT_FALSE(GM::instance->GO_TapToStart->ActiveSelf()) << open;
        Back();
        Wait(0.5);
        EXPECT_EQ(Controls(), bareTitle) << open;
    }
}

TEST_F(TitleTest, TheMechOrbPanelClosesTheEquipmentPanelWithIt) {
    Launch();
    PressAll({"Equip"});
    // Called directly while the equipment panel is still open, so both panels are up when the
    // single MechOrbBack is pressed.
    Hub().Panel_MechOrb_Toggle();
    PressAll({"MechOrbBack"});
    EXPECT_TRUE(CanPress("TapToStart"));
}

TEST_F(TitleTest, ABadgeShowsFromItsThresholdOnAndStartsItsFight) {
    // Reads entry 1 of the list, so the thresholds below follow the price table instead of
    // repeating its numbers.
    const auto firstPrice = [](EquipKind kind) { return EquipList(kind)[1].price; };
    GiveGems(0);
    Saved::currentUnlockedAreaNumber.Set(2);
    Saved::currentUnlockedCloakNumber.Set(1);
    Launch();
    const struct {
        const char* badge;
        SavedNumber measure;
        int threshold;
        Foe boss;
    } cases[] = {
        {"CloakChallenge", Saved::highestScore, 33000, Foe::CloakBoss},
        {"HelmChallenge", Saved::playerGem, firstPrice(EquipKind::Helm), Foe::HelmBoss},
        {"BracersChallenge", Saved::playerGem, firstPrice(EquipKind::Bracers), Foe::BracersBoss},
        {"BootsChallenge", Saved::playerGem, firstPrice(EquipKind::Boots), Foe::BootsBoss},
        {"GemBossChallenge", Saved::playerGem, 30, Foe::GemBoss1},
    };
    for (const auto& [badge, measure, threshold, boss] : cases) {
        // Each threshold is tested from both sides: with 29 gems the gem boss badge must be
        // absent, with 30 it must be there. Opening and closing the menu gives the title a chance
        // to look at the new value.
        measure.Set(threshold - 1);
        PressAll({"Menu", "MenuBack"});
        EXPECT_FALSE(CanPress(badge)) << badge;
        measure.Set(threshold);
        PressAll({"Menu", "MenuBack"});
        Press(badge);
        EXPECT_EQ(HiddenLevelController::instance->kindOfHiddenStage, boss) << badge;
        EXPECT_FALSE(CanPress(badge));
        // Leaves the fight that the badge has started, because the next row begins by pressing a
        // control of the title.
        GM::instance->Init();
    }
}

TEST_F(TitleTest, AnOfferPulsesOnceAndNotBehindThePopup) {
    // Thirty gems is exactly the threshold of the gem boss badge, so this offer is open from the
    // launch on.
    GiveGems(30);
    Launch();
    Wait(0.3);
    EXPECT_TRUE(Pulses(Pulse::GemBoss));
    Press("Menu");
    Back();
    Wait(0.3);
    EXPECT_FALSE(Pulses(Pulse::GemBoss));

    GM::UnlockTheHelm();
    // Asked for while the helm's popup is up. The pulse has to hold back for as long as the popup
    // stands and follow once the tap has closed it.
    Hub().showConcentrationCircleForUI();
    Wait(1.2);
    EXPECT_FALSE(Pulses(Pulse::Equip));
    Tap({640, 360});
    Wait(0.3);
    EXPECT_TRUE(Pulses(Pulse::Equip));
}

// Whatever stands over the title takes its prompt down, as a panel does, and the back key as it takes a tap: the
// first press never reaches the title, where a second one would quit.
TEST_F(TitleTest, WhatStandsOverTheTitleTakesThePromptDownAndTheBackKey) {
    const auto promptShows = [] { return GM::instance->GO_TapToStart->ActiveSelf(); };
    // Leaves the player one gem short, so the single gem from the quest or the timer is the one
    // that pays. With a price of 10, for instance, the count is set to 9.
    const auto payForTheNextWeaponButOne = [] {
        const int next = Saved::currentUnlockedWeaponNumber.Get() + 1;
        Saved::playerGem.Set(EquipList(EquipKind::Weapon)[next].price - 1);
    };
    const struct {
        const char* what;
        std::function<void()> bringIt;
    } cases[] = {
        {"a weapon paid for at launch", [this] { Launch(); }},
        {"a weapon paid for by a quest",
         [&, this] {
             payForTheNextWeaponButOne();
             Saved::MaxAmountOfQuest(0).Set(1);
             // One done out of one needed completes the quest, and Init then lets the title offer
             // its reward.
             Saved::AmountOfQuest(0).Set(1);
             GM::instance->Init();
             PressAll({"QuestReward0"});
         }},
        {"a weapon paid for by the free gem",
         [&, this] {
             payForTheNextWeaponButOne();
             // A due time of 1 lies far in the past, so the gem is ready as soon as the timer
             // looks at it.
             Saved::getRewardItemTime.Set(1);
             ASSERT_TRUE(WaitUntil([] { return CanPress("FreeGem"); }, 2));
             Press("FreeGem");
         }},
        {"the rating prompt",
         [this] {
             Saved::requestRatingShowed.Set(0);
             Saved::currentUnlockedCloakNumber.Set(1);
             PressAll({"Equip", "EquipBack"});
         }},
        {"five gems for a video",
         [this] {
             // Too few for five more to pay for the next weapon.
             for (const SavedNumber& gems : {Saved::playerGem, Saved::playerGemBackup}) gems.Set(1);
             PressAll({"NextItem", "GetFiveGems"});
             Wait(AdCard::kRewardSeconds + 0.2);
             Press("AdGetReward");
             // They are taken once they have all come out.
             Wait(1.5);
         }},
    };
    // The price of the first weapon.
    Saved::playerGem.Set(1);
    // The order of the rows matters: the first one launches the game, and the later ones go on
    // from the weapons and gems left by those before.
    for (const auto& [what, bringIt] : cases) {
        bringIt();
        ASSERT_TRUE(WaitUntil(Overlays::AnyStands)) << what;
        EXPECT_FALSE(promptShows()) << what;
        Back();
        EXPECT_TRUE(WaitUntil(promptShows, 1)) << what;
        // The first press must have been used up by the overlay. Had it reached the title too,
        // this one would be the second and would ask to quit. The wait afterwards lets this press
        // lapse before the next row presses again.
        Back();
        Wait(1.2);
        EXPECT_FALSE(Device().quitAsked) << what;
    }
}

TEST_F(TitleTest, SwitchesAreSavedAndShowWhetherTheirCaptionHolds) {
    Saved::highestScore.Set(4200);
    Launch();
    // One digit for each switch in list order, 1 where the sprite's name ends in "on". Pressing
    // all five turns 01011 into 10100.
    const auto lit = [] {
        std::string positions;
        for (const Image* image : Hub().IMG_BTN_SwtichList)
            positions += image->sprite->name.ends_with("on") ? '1' : '0';
        return positions;
    };
    PressAll({"Menu"});
    EXPECT_EQ(lit(), "01011");
    PressAll({"Mute", "Music", "RedKetchup", "PickUp", "SlowMotion"});
    EXPECT_EQ(lit(), "10100");
    EXPECT_EQ(Saved::MasterVol.Get() + Saved::MusicVol.Get(), "offoff");
    EXPECT_TRUE(Saved::forAdult.IsSet() && Saved::nopickup.IsSet() && Saved::slowMotionOff.IsSet());

    // The switches must come back from the save after a restart, not from what the old screen
    // held.
    GM::Restart();
    Wait(1.5);
    PressAll({"Menu", "StatsTab"});
    EXPECT_EQ(lit(), "10100");
    EXPECT_FALSE(CanPress("Mute"));
    EXPECT_EQ(Hub().TXT_StatList[0]->text, "4200p");
}

class PanelTextTest : public MenuTest, public testing::WithParamInterface<std::string> {
protected:
    PanelTextTest() : MenuTest({.language = GetParam()}) {}

    static void ExpectAllReadable(const GameObject& object) {
        // A hidden object ends the walk for its whole subtree, so a panel has to be opened before
        // it is checked.
        if (!object.ActiveInHierarchy()) return;
        if (const auto* label = object.Get<Label>()) {
            EXPECT_TRUE(!label->text.empty() && label->Fits() && label->HasEveryGlyph())
                << object.Parent()->name << ": " << label->text;
        }
        for (const auto& child : object.Children()) ExpectAllReadable(*child);
    }
};

TEST_P(PanelTextTest, NothingIsBlankOrCutOff) {
    Saved::AreaScore(0).Set(12000);
    Launch();
    PressAll({"TapToStart"});
    ExpectAllReadable(*Hub().GO_Panel_AreaSelector);
    PressAll({"AreasBack", "Menu", "CreditsTab"});
    ExpectAllReadable(*Hub().GO_Panel_Menu);

    PressAll({"MenuBack", "Equip"});
    // Runs through the equipment once with nothing and once with a million, since texts may differ
    // between what can and cannot be afforded.
    for (const int riches : {0, 1'000'000}) {
        GiveGems(riches);
        Saved::highestScore.Set(riches);
        for (int kind = 0; kind < kEquipKindCount; ++kind) {
            for (int id = 0; id < EquipList(EquipKind{kind}).Count(); ++id) {
                SnapScroller::instance->ShowItem(EquipKind{kind}, id);
                ExpectAllReadable(*Hub().GO_Panel_Equip);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelTextTest, testing::Values("English", "Korean", "Japanese"));

}  // namespace
}  // namespace game
