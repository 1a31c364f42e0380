/*
 * Builds the result screen, the death screen with its offer of a resurrection, and the countdown.
 * Each builder adds the screen's component first, then draws the widgets and stores the changing
 * ones in the component's fields. Buttons either call back into that component or ask TimeReward
 * for a video. The hub receives both screens and the resurrection offer, so CanvasList must have
 * its instance before any of this runs.
 */
#include "content/screens/EndScreens.h"

#include "content/screens/Widgets.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/screens/CanvasList.h"
#include "game/screens/Countdown.h"
#include "game/screens/DeadScreenForHiddenBoss.h"
#include "game/screens/Entrance.h"
#include "game/screens/PopOnChange.h"
#include "game/screens/ResultScreen.h"
#include "game/services/TimeReward.h"

namespace content {
namespace {

// The service is looked up at the press and not while building, so the screens can be made before
// it exists.
void ShowVideo(VideoReward reward) {
    TimeReward::instance->ShowVideoRewardAd(reward);
}

void BuildScoreboard(GameObject& card, ResultScreen& result) {
    result.TXT_Score = &AddLabel(card, {{0, 190}, {900, 170}}, {.size = 150, .heading = true, .outline = 7});
    result.TXT_NewScore =
        &AddLabel(card, {{0, 92}, {940, 54}}, {.size = 38, .color = Palette::Gold, .heading = true, .spacing = 2});
}

// The tray's place in the card, also used to work out how far the buttons move when there is no
// tray. With the card at 70 the shift is 70 - 130 + 296 = 236, which lifts the row from -296 to
// -60, the height of the tray's centre.
constexpr Vec2 kTray{0, -130};

void BuildGemTray(GameObject& card, ResultScreen& result) {
    AddImage(card, "rule-double", {{0, -30}, {1000, 6}}, Palette::Gold.WithAlpha(0.7f));
    AddCaption(card, "ACQUEST", {{-260, 10}, {400, 60}},
               {.size = 42, .color = Palette::Slate, .align = TextStyle::Align::Left, .heading = true, .spacing = 4});
    result.TXT_GemCount =
        &AddLabel(card, {{380, 12}, {160, 70}}, {.size = 56, .align = TextStyle::Align::Right, .heading = true});
    // The component sits on the label's own object, so it cannot outlive the label it refers to.
    result.TXT_GemCount->Object().Add<PopOnChange>(*result.TXT_GemCount, 1.2f);

    GameObject& tray = card.AddChild("Gems", kTray);
    result.GO_GemTray = &tray;
    AddImage(tray, "band", {{}, {1060, 200}}, Palette::Ink.WithAlpha(0.6f));
    // Every slot starts at the tray's centre, as no place is given here. The slot and its picture
    // are stored apart, so one can be moved or hidden without touching the other.
    for (int i = 0; i < ResultScreen::kSlotCount; ++i) {
        result.GO_GemList[i] = &tray.AddChild("Slot");
        result.IMG_GemList[i] = &AddTwinklingGem(*result.GO_GemList[i]);
    }
}

void BuildResultScreen(GameObject& screen) {
    auto& result = screen.Add<ResultScreen>();
    // Starts fully clear. The component keeps it and can darken it later.
    result.IMG_Background = &AddVeil(screen, 0);
    GameObject& card = screen.AddChild("Card", {0, 70});
    card.Add<Entrance>(Vec2{0, -80}, 0.9f);
    AddPlate(card, Plate::Panel, {{0, 24}, {1100, 590}});
    AddImage(card, "glow", {{0, 190}, {900, 260}}, Palette::Gold.WithAlpha(0.16f));
    // The panel's top edge is at 24 + 295 = 319, so the slab at 318 sits astride it.
    AddPlate(card, Plate::GoldSlab, {{0, 318}, {440, 72}});
    AddCaption(card, "AREA SCORE", {{0, 318}, {380, 64}}, {.size = 44, .color = Palette::Ink, .heading = true});
    BuildScoreboard(card, result);
    BuildGemTray(card, result);

    // The way on comes first and in gold; the offer stands beside it on navy.
    GameObject& row = screen.AddChild("Buttons");
    // The row is kept as a whole, so both buttons can be moved with one shift.
    result.TF_Buttons = &row;
    result.GO_BTN_Exit =
        AddTextButton(row, "ResultExit", Plate::GoldSlab, "EXIT", {{-270, -296}, {440, 136}}, [&result] {
            result.BTN_Exit();
        }).tf;
    GameObject& more = AddVideoButton(
        row, "GetMore", {290, -296}, [] { ShowVideo(VideoReward::DoubleGems); }, Plate::NavySlab);
    result.TXT_DoubleReward = &AddLabel(more, kVideoLabel, {.size = 42, .color = Palette::Gold, .heading = true});
    result.GO_BTN_DoubleReward = &more;
    // A game without gems has no tray to show, and the exit takes its place in the card.
    result.rowWithoutGems = card.LocalPosition() + kTray - Vec2{0, -296};
    // Has to come after both fields are set, because it reads the buttons back from them.
    for (GameObject* button : {result.GO_BTN_DoubleReward, result.GO_BTN_Exit}) button->Add<Entrance>(Vec2{}, 0.7f);
    CanvasList::instance->GO_ResultScreen = &screen;
}

void BuildDeadScreen(GameObject& screen) {
    auto& dead = screen.Add<DeadScreenForHiddenBoss>();
    dead.IMG_Background = &AddVeil(screen, 0);

    // The banner goes with the message, which moves up to make room for the offer.
    GameObject& banner = screen.AddChild("Banner");
    AddImage(banner, "band", {{}, {1900, 190}}, Palette::Ink.WithAlpha(0.9f));
    // The band is 190 high, so the rules run along its edges at 95 above and below the centre.
    for (const float y : {-95.f, 95.f}) AddImage(banner, "rule-double", {{0, y}, {1700, 8}}, Palette::Red);
    AddImage(banner, "glow", {{0, 130}, {520, 380}}, Palette::Red.WithAlpha(0.6f));
    // At 130 with a width of 150 the plate spans 55 to 205, so it straddles the band's upper edge
    // at 95.
    AddImage(banner, "ring-plate", {{0, 130}, {150, 150}});
    AddImage(banner, "icons/skull", {{0, 130}, {104, 104}}, Palette::Ivory);
    dead.TXT_DoYouWantToContinue = &AddLabel(banner, {{0, -8}, {1300, 120}}, {.size = 84, .heading = true});
    dead.TF_TXT_DoYouWantToContinue = &banner;

    GameObject& offer = AddVideoButton(screen, "Resurrection", {0, -110}, [] { ShowVideo(VideoReward::Resurrection); });
    AddCaption(offer, "Resurrection", kVideoLabel, kVideoLettering);
    AddTextButton(screen, "BattleExit", Plate::NavySlab, "EXIT", {{0, -260}, {340, 100}}, [&dead] { dead.BTN_Exit(); });
    // The offer goes to the hub and not to the death screen's component, so it can be switched
    // apart from the exit button under it.
    CanvasList::instance->GO_PlayVideoRewardAdForResurrection = &offer;
    CanvasList::instance->GO_DeadScreenForHiddenBoss = &screen;
}

void BuildCountdown(GameObject& object) {
    auto& countdown = object.Add<Countdown>();
    GameObject& dial = object.AddChild("Container", {0, 90});
    // Only the dial is switched off. The component sits on the outer object, which is left active.
    dial.SetActive(false);
    AddImage(dial, "glow", {{}, {640, 640}}, Palette::Gold.WithAlpha(0.4f));
    // Same picture, size and colour as the fixed ring added after the disc, so it is hidden behind
    // that ring until its size changes.
    AddImage(dial, "ring-thin", {{}, {260, 260}}, Palette::Gold).tf->name = "Wave";
    AddImage(dial, "disc", {{}, {250, 250}}, Palette::Navy);
    AddImage(dial, "ring-thin", {{}, {260, 260}}, Palette::Gold);
    AddCaption(dial, "START IN", {{0, 186}, {600, 80}}, {.size = 60, .heading = true, .spacing = 4, .outline = 6});
    countdown.TXT_Countdown = &AddLabel(dial, {{}, {220, 220}}, {.size = 170, .heading = true, .outline = 7});
    countdown.TXT_Countdown->tf->name = "Number";
    countdown.GO_Container = &dial;
    // The clip sets the pace: its named events change the number, bring the player back and put
    // the dial away. The names must stay the same as in the clip. On returns the animator itself,
    // so the address kept here is that of the component on the dial.
    countdown.at =
        &dial.Add<PropertyAnimator>("countdown")
             .On("ChangeTextCountdown", [&countdown](std::string_view txt) { countdown.ChangeTextCountdown(txt); })
             .On("SpawnPlayer", Countdown::SpawnPlayer)
             .On("DeActive", [&countdown] { countdown.DeActive(); });
}

}  // namespace

// Later children lie in front, so the countdown comes last and covers the two screens.
void BuildEndScreens(GameObject& canvas) {
    BuildResultScreen(AddScreen(canvas, "ResultScreen"));
    BuildDeadScreen(AddScreen(canvas, "DeadScreen"));
    BuildCountdown(canvas.AddChild("Countdown"));
}

}  // namespace content
