/*
 * Opens the title's area list by named presses and swipes, then checks which pan is chosen, what
 * the locked pans show and what the save holds. The first fixture's tests write their Saved values
 * before Launch(), because the unlocking they check happens as the list opens. The carousel tests
 * run at two frame rates and send each swipe through one settling check.
 */
#include "MenuTest.h"
#include "game/core/data/AllAreasInfo.h"
#include "game/screens/AreaListScroller.h"

namespace game {
namespace {

AreaListScroller& Selector() {
    return *AreaListScroller::instance;
}

class AreaSelectorTest : public MenuTest {};

TEST_F(AreaSelectorTest, ANewPlayerCanStartOnlyTheFirstArea) {
    Launch();
    PressAll({"TapToStart", "Area1", "PlayTheArea", "Area1"});
    EXPECT_EQ(Selector().SelectedPanID(), 1);
    EXPECT_EQ(drive::CurrentState(), drive::State::Title);

    const auto& pans = Selector().pans;
    EXPECT_NE(pans[1].TXT_Needs->text.find("12000"), std::string::npos);
    EXPECT_NEAR(pans[1].IMG_AreaBorderLineFiller->FillAmount(), 0.5f, 0.01f) << "it asks for no gems";
    EXPECT_EQ(pans[2].TXT_Needs->text, "Previous Area Unlock Required");
    EXPECT_EQ(pans[2].IMG_AreaBorderLineFiller->FillAmount(), 0);
    EXPECT_EQ(pans[10].TXT_Needs->text, "Enemies are building their base");

    PressAll({"Area0", "PlayTheArea"});
    EXPECT_EQ(drive::CurrentState(), drive::State::Area);
    EXPECT_EQ(Controls(), std::vector<std::string>{"Pause"});
}

TEST_F(AreaSelectorTest, EachOpeningUnlocksOneAreaWhoseThresholdsAreJustMet) {
    GiveGems(150);
    // Starts with pan 1 open, so the first opening raises the number to 2, the second to 3, and
    // the third leaves it at 3.
    Saved::currentUnlockedAreaNumber.Set(1);
    Saved::showConcentrationCircleForUI_Cloak.Set(3);
    // A score belongs to the area before the one it opens: 12000 in area 0 is what pan 1 asks for.
    for (const auto& [area, best] : {std::pair{0, 12000}, {1, 30000}, {2, 54000}, {3, 84000}}) {
        Saved::AreaScore(area).Set(best);
    }
    Launch();

    // The fifth area has its score, but lacks 150 gems.
    for (const int newest : {2, 3, 3}) {
        // Read before the press, because opening the list writes the new number to the save.
        const bool isNew = newest > Saved::currentUnlockedAreaNumber.Get();
        PressAll({"TapToStart"});
        EXPECT_EQ(Saved::currentUnlockedAreaNumber.Get(), newest);
        EXPECT_EQ(Selector().SelectedPanID(), newest);
        EXPECT_EQ(Selector().pans[newest].GO_CircleElectric->ActiveSelf(), isNew);
        Back();
    }
    EXPECT_EQ(Saved::showConcentrationCircleForUI_Cloak.Get(), 0);

    PressAll({"TapToStart", "Area3"});
    EXPECT_EQ(drive::CurrentState(), drive::State::Area);
    EXPECT_EQ(AllAreasInfo::areaNumber, 4);
}

TEST_F(AreaSelectorTest, AnOldSaveIsGivenTheScoresOfItsOpenAreas) {
    Saved::currentUnlockedAreaNumber.Set(3);
    // Area 1 already has more than its 30000 and keeps 31000, while areas 0 and 2 are raised from
    // nothing to 12000 and 54000.
    Saved::AreaScore(1).Set(31000);
    Launch();
    PressAll({"TapToStart"});
    EXPECT_EQ((std::array{Saved::AreaScore(0).Get(), Saved::AreaScore(1).Get(), Saved::AreaScore(2).Get()}),
              (std::array{12000, 31000, 54000}));
}

class CarouselTest : public MenuTest, public testing::WithParamInterface<int> {
protected:
    CarouselTest() : MenuTest({.framesPerSecond = GetParam()}) {}

    /// Waits for the snap, and returns the pan that it has brought to the middle.
    int Settle() {
        Wait(2.5);
        // A pan's place among the children is its ID, so the selected ID also finds the object
        // that must stand in the middle.
        const GameObject& pan = *Selector().tf->Children()[Selector().SelectedPanID()];
        EXPECT_NEAR(pan.Position().x, 0, 1);
        EXPECT_NEAR(pan.LocalScale().x, 1.2f, 0.01f);
        EXPECT_EQ(drive::CurrentState(), drive::State::Title);
        return Selector().SelectedPanID();
    }
};

// Every drag begins on the pan in the middle, where a tap would start a game. Pans stand 283 pixels apart.
TEST_P(CarouselTest, DragsAndFlicksSnapAndChooseNothing) {
    Launch();
    PressAll({"TapToStart"});
    // 60 of 283 pixels is about a fifth of the way to the next pan, so the list falls back to 0.
    Swipe({640, 340}, {580, 340}, 1);
    EXPECT_EQ(Settle(), 0);
    Swipe({640, 340}, {1100, 340});
    EXPECT_EQ(Settle(), 0);
    // 170 pixels is 0.6 of the spacing, past the halfway point, so the next pan wins.
    Swipe({640, 340}, {470, 340}, 1);
    EXPECT_EQ(Settle(), 1);
    Swipe({640, 340}, {470, 340});
    EXPECT_GT(Settle(), 2) << "a flick glides on";
    Swipe({1200, 340}, {100, 340});
    EXPECT_EQ(Settle(), 10);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CarouselTest, testing::Values(30, 144));

}  // namespace
}  // namespace game
