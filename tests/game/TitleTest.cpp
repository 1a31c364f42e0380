#include "MenuTest.h"
#include "game/core/GM.h"
#include "game/core/HiddenLevelController.h"
#include "game/screens/ConcentrationCircleForUI.h"
#include "game/screens/ShowVideoRewardGems.h"
#include "game/screens/ShowingTheNewEquip.h"
#include "game/screens/SnapScroller.h"
#include "game/services/AdCard.h"
#include "game/services/RequestRating.h"

namespace game {
namespace {

class TitleTest : public MenuTest {
protected:
    static bool Pulses(Pulse pulse) {
        return Hub().SCRT_ConcentrationCircleForUI[static_cast<std::size_t>(pulse)]->tf->opacity > 0;
    }
};

TEST_F(TitleTest, EveryPanelHidesThePropsAndClosesByTouchAndByTheBackKey) {
    Launch();
    Wait(0.5);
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
    Hub().Panel_MechOrb_Toggle();
    PressAll({"MechOrbBack"});
    EXPECT_TRUE(CanPress("TapToStart"));
}

TEST_F(TitleTest, ABadgeShowsFromItsThresholdOnAndStartsItsFight) {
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
        measure.Set(threshold - 1);
        PressAll({"Menu", "MenuBack"});
        EXPECT_FALSE(CanPress(badge)) << badge;
        measure.Set(threshold);
        PressAll({"Menu", "MenuBack"});
        Press(badge);
        EXPECT_EQ(HiddenLevelController::instance->kindOfHiddenStage, boss) << badge;
        EXPECT_FALSE(CanPress(badge));
        GM::instance->Init();
    }
}

TEST_F(TitleTest, AnOfferPulsesOnceAndNotBehindThePopup) {
    GiveGems(30);
    Launch();
    Wait(0.3);
    EXPECT_TRUE(Pulses(Pulse::GemBoss));
    Press("Menu");
    Back();
    Wait(0.3);
    EXPECT_FALSE(Pulses(Pulse::GemBoss));

    GM::UnlockTheHelm();
    Hub().showConcentrationCircleForUI();
    Wait(1.2);
    EXPECT_FALSE(Pulses(Pulse::Equip));
    Tap({640, 360});
    Wait(0.3);
    EXPECT_TRUE(Pulses(Pulse::Equip));
}

TEST_F(TitleTest, SwitchesAreSavedAndShowWhetherTheirCaptionHolds) {
    Saved::highestScore.Set(4200);
    Launch();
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

/// The smallest upright box around both.
Rect Joined(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// Where the letters of each text that shows lie on the canvas, by the text.
void CollectLettering(const GameObject& object, std::vector<std::pair<std::string, Rect>>& texts) {
    if (!object.ActiveInHierarchy() || object.WorldOpacity() == 0) return;
    const auto* label = object.Get<Label>();
    if (label && !label->text.empty() && label->color.a > 0) {
        texts.emplace_back(label->text,
                           object.WorldMatrix().Bounds(Rect::Around(label->Box().Centre(), label->TextSize())));
    }
    for (const auto& child : object.Children()) CollectLettering(*child, texts);
}

// The title's prompt shows through the veil of a popup over the title, and a text on top of it is hard to read.
TEST_P(PanelTextTest, APopupOverTheTitleKeepsItsTextsOffTheTitlesPrompt) {
    Saved::playerGem.Set(20);
    Saved::currentUnlockedWeaponNumber.Set(6);
    Launch();
    const GameObject& titlePrompt = *GM::instance->GO_TapToStart;
    // Its band and the rules above and below it, which are as wide as its letters at least.
    Rect band = Rect::Around(titlePrompt.Position(), {});
    for (const auto& part : titlePrompt.Children()) {
        if (const auto* image = part->Get<Image>()) band = Joined(band, part->WorldMatrix().Bounds(image->Box()));
    }
    const auto expectClear = [&](const GameObject& popup, std::string_view control) {
        ASSERT_TRUE(WaitUntil([&] { return CanPress(control); })) << control;
        Wait(1.5);
        EXPECT_TRUE(titlePrompt.ActiveInHierarchy()) << control;
        std::vector<std::pair<std::string, Rect>> texts;
        CollectLettering(popup, texts);
        EXPECT_GE(texts.size(), 2u) << control;
        for (const auto& [text, lettering] : texts) EXPECT_FALSE(lettering.Overlaps(band)) << control << ": " << text;
        Press(control);
    };

    PressAll({"NextItem", "GetFiveGems"});
    Wait(AdCard::kRewardSeconds + 0.2);
    Press("AdGetReward");
    expectClear(*ShowVideoRewardGems::instance->GO_Container, "GemPopupTake");

    Saved::playerGem.Set(1'000'000);
    Saved::currentUnlockedWeaponNumber.Set(kWeaponCount - 2);
    GM::instance->Init();
    expectClear(ShowingTheNewEquip::instance->Object(), "NewEquipmentClose");

    Saved::requestRatingShowed.Set(0);
    Saved::currentUnlockedCloakNumber.Set(1);
    PressAll({"Equip", "EquipBack"});
    expectClear(*RequestRating::instance->GO_AT, "NoThanks");
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelTextTest, testing::Values("English", "Korean", "Japanese"));

}  // namespace
}  // namespace game
