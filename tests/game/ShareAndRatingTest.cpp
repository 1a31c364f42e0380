/*
 * Checks the rating prompt, which comes as the equipment screen closes, and the menu's Share
 * button. Both depend on links in the service settings, which the fixtures pass to MenuTest
 * through WithLinks before anything is launched. The tests then press their way through the menus
 * and read the outcome from Device(), which keeps the opened links and the clipboard. An empty
 * link is a valid setting: without a store the prompt only closes, and without a page there is no
 * Share button.
 */
#include "MenuTest.h"
#include "engine/system/Settings.h"
#include "game/services/RequestRating.h"
#include "game/services/SharingGame.h"

namespace game {
namespace {

constexpr const char* kPage = "https://example.org/kolvarin";
constexpr const char* kStore = "https://example.org/kolvarin/rate";

// The texts are taken by value and moved on, so callers may pass literals or strings they no
// longer need.
drive::SessionSettings WithLinks(std::string shareLink, std::string storeLink, std::string language = "English") {
    ServiceSettings services;
    services.shareLink = std::move(shareLink);
    services.storeLink = std::move(storeLink);
    return {.language = std::move(language), .services = std::move(services)};
}

// Starts where the prompt is due: not yet asked, and one cloak unlocked. A test changes one of the
// two to show that both are needed. The store link is a parameter so that a derived fixture can
// leave it empty.
class RatingTest : public MenuTest {
protected:
    explicit RatingTest(std::string storeLink = kStore) : MenuTest(WithLinks(kPage, std::move(storeLink))) {
        Saved::requestRatingShowed.Set(0);
        Saved::currentUnlockedCloakNumber.Set(1);
    }

    static bool PromptShows() { return RequestRating::instance->GO_AT->ActiveSelf(); }
};

// The unlocked count is looked at each time the equipment closes, so a cloak won after the launch
// is noticed. The prompt counts as asked from the moment it shows, so closing the game without an
// answer does not bring it back.
TEST_F(RatingTest, ComesOnceTheFirstCloakIsWonWhenTheEquipmentCloses) {
    Saved::currentUnlockedCloakNumber.Set(0);
    Launch();
    PressAll({"Equip", "EquipBack"});
    EXPECT_FALSE(PromptShows()) << "no cloak yet";
    Saved::currentUnlockedCloakNumber.Set(1);
    PressAll({"Equip", "EquipBack"});
    ASSERT_TRUE(PromptShows());
    EXPECT_EQ(Saved::requestRatingShowed.Get(), 1) << "stored before any answer";
    EXPECT_FALSE(CanPress("TapToStart")) << "the prompt stands over the title";
}

TEST_F(RatingTest, OnlyRateItOpensTheStoreAndNoAnswerBringsThePromptBack) {
    Launch();
    // Back, the device's own way out, counts as an answer like the two buttons.
    const auto answers = {std::pair<std::string, bool>{"NoThanks", false}, {"Back", false}, {"RateIt", true}};
    for (const auto& [answer, opens] : answers) {
        // One game runs through all the answers, so the mark of having asked and the links opened
        // before have to be cleared each time.
        Saved::requestRatingShowed.Set(0);
        Device().openedLinks.clear();
        PressAll({"Equip", "EquipBack"});
        ASSERT_TRUE(PromptShows()) << answer;
        if (answer == "Back") {
            Back();
            Wait(0.7);
        } else {
            PressAll({answer});
        }
        EXPECT_FALSE(PromptShows()) << answer;
        EXPECT_EQ(Device().openedLinks, opens ? std::vector<std::string>{kStore} : std::vector<std::string>{})
            << answer;
        EXPECT_TRUE(CanPress("TapToStart")) << answer;
        // Nothing is reset before this second visit, so the stored mark alone keeps the prompt
        // away.
        PressAll({"Equip", "EquipBack"});
        EXPECT_FALSE(PromptShows()) << answer << ": asked once only";
    }
}

class RatingWithoutAStoreTest : public RatingTest {
protected:
    RatingWithoutAStoreTest() : RatingTest("") {}
};

// The prompt still comes without a store link, and the button that would open it simply closes the
// prompt.
TEST_F(RatingWithoutAStoreTest, RateItOnlyClosesThePrompt) {
    Launch();
    PressAll({"Equip", "EquipBack", "RateIt"});
    EXPECT_FALSE(PromptShows());
    EXPECT_TRUE(Device().openedLinks.empty());
}

// The parameter is the language and the title expected in it. GoogleTest sets it before the
// fixture is constructed, so the constructor may read it.
class ShareTest : public MenuTest, public testing::WithParamInterface<std::pair<std::string, std::string>> {
protected:
    ShareTest() : MenuTest(WithLinks(kPage, kStore, GetParam().first)) {}
};

TEST_P(ShareTest, PutsTheNameAndTheLinkOnTheClipboardAndSaysSo) {
    Launch();
    PressAll({"Menu", "Share"});
    // The title and the link stand on separate lines.
    EXPECT_EQ(Device().clipboard, GetParam().second + "\n" + kPage);
    EXPECT_TRUE(SharingGame::instance->GO_Notice->ActiveSelf());
    // The notice goes away by itself within three seconds.
    Wait(3);
    EXPECT_FALSE(SharingGame::instance->GO_Notice->ActiveSelf());
    EXPECT_TRUE(Device().openedLinks.empty()) << "nothing is opened";
}

// Only the language names the test: the titles hold spaces, which GoogleTest does not allow there.
INSTANTIATE_TEST_SUITE_P(Languages, ShareTest,
                         testing::Values(std::pair<std::string, std::string>{"English", "Kolvarin The Zorrin"},
                                         std::pair<std::string, std::string>{"Korean", "추천작 : 콜바린 더 조륀"}),
                         [](const auto& language) { return language.param.first; });

class NothingToShareTest : public MenuTest {
protected:
    NothingToShareTest() : MenuTest(WithLinks("", kStore)) {}
};

TEST_F(NothingToShareTest, HidesTheButton) {
    Launch();
    PressAll({"Menu"});
    EXPECT_FALSE(CanPress("Share"));
    // Proves that the menu is open, so that Share is missing from it and not merely out of reach.
    EXPECT_TRUE(CanPress("StatsTab"));
}

}  // namespace
}  // namespace game
