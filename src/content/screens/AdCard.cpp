/*
 * Builds one object that carries both the ad controller and the card. The card is made first,
 * because the controller's test mark and the desktop client both refer to it. The screen is put
 * together while active and switched off as the last step, and its three buttons all run the same
 * closing handler. Unit ids and the switches for the two kinds of ad are copied from the settings
 * once, when the object is built.
 */
#include "content/screens/AdCard.h"

#include "content/screens/Widgets.h"
#include "engine/animation/PropertyAnimator.h"
#include "engine/scene/Scene.h"
#include "engine/system/Settings.h"
#include "game/services/AdCard.h"
#include "game/services/AdMobCtrl.h"
#include "game/services/DesktopAds.h"

namespace content {
namespace {

/// Over the screens of the game, under the driver's aids and the notices.
constexpr int kOverTheScreens = 50;
constexpr Vec2 kCardSize{1320, 700};
constexpr Vec2 kCardCentre{0, 60};
// The card's lower edge is at 60 - 350 = -290, and a button 124 high on this row reaches up to
// -348, which leaves 58 units between them.
constexpr Vec2 kButtonRow{0, -410};

// The picture is a sky of the first area, with the logo: this game's own ad.
void BuildPicture(GameObject& card) {
    AddPlate(card, Plate::Panel, {{}, kCardSize});
    // The sky is 44 units smaller both ways, so 22 units of the panel show as a rim on each side.
    AddPatch(card, {{}, kCardSize - Vec2{44, 44}}, kWhite).gradient = {Color::Hex(0x35286E), Color::Hex(0xFFD596)};
    AddImage(card, "glow", {{0, 40}, {1000, 620}}, Palette::Gold.WithAlpha(0.45f));
    AddImage(card, "rays", {{0, 70}, {620, 620}}, Palette::Ivory.WithAlpha(0.35f)).tf->name = "Rays";
    GameObject& logo = card.AddChild("Logo", {0, 70});
    logo.Add<Image>().sprite = Picture("ui/logo");
    logo.SetLocalScale(0.78f);
    AddCaption(card, "Kolvarin The Zorrin", {{0, -200}, {1100, 80}}, {.size = 54, .heading = true, .outline = 5});
}

void BuildCountdown(GameObject& screen, AdCard& card) {
    GameObject& countdown = screen.AddChild("Countdown", kButtonRow);
    card.GO_Countdown = &countdown;
    constexpr Vec2 kDial{-420, 0};
    AddImage(countdown, "disc", {kDial, {132, 132}}, Palette::Navy);
    AddImage(countdown, "ring-thin", {kDial, {140, 140}}, Palette::Slate);
    // Same place and size as the slate ring before it, which shows as the track wherever this one
    // is not filled.
    card.IMG_CountdownFiller = &AddImage(countdown, "ring", {kDial, {140, 140}}, Palette::Gold);
    card.IMG_CountdownFiller->fill = Image::Fill::ClockwiseFromTop;
    card.TXT_Countdown = &AddLabel(countdown, {kDial, {120, 100}}, {.size = 64, .heading = true});
    // The box starts at 90 - 410 = -320 and the dial ends at -420 + 70 = -350, so the words stay
    // 30 units clear of it.
    card.GO_Promise = &AddCaption(countdown, "The reward comes when the video ends", {{90, 0}, {820, 110}},
                                  {.size = 40, .align = TextStyle::Align::Left})
                           .Object();
}

void BuildCard(GameObject& object, AdCard& card) {
    object.Add<Canvas>(kOverTheScreens);
    GameObject& screen = AddBox(object, "Screen", kWholeCanvas);
    card.GO_Screen = &screen;
    screen.Add<TimeHold>();
    AddVeil(screen, 0.94f);
    BuildPicture(screen.AddChild("Card", kCardCentre));
    card.at = &screen.Add<PropertyAnimator>("ad-card");
    // The same screen holds the game's time, so the clip has to run on real time.
    card.at->usesRealTime = true;

    card.GO_TestMark = &AddLabel(screen, {{-540, 440}, {300, 50}}, {.size = 30, .color = Palette::Gold}).Object();
    card.GO_TestMark->Get<Label>()->text = "TEST";
    card.GO_TestMark->SetActive(false);
    BuildCountdown(screen, card);
    const auto close = [&card] { card.BTN_Close(); };
    AddIconButton(screen, "AdClose", Plate::Navy, "close", {{872, 460}, {96, 96}}, close);
    // This button, the next one and the countdown share one row, and both buttons have the same
    // place and size, so no two of the three may show together.
    card.GO_BTN_GetReward =
        AddTextButton(screen, "AdGetReward", Plate::GoldSlab, "Get reward", {kButtonRow, {480, 124}}, close).tf;
    card.GO_BTN_Continue =
        AddTextButton(screen, "AdContinue", Plate::GoldSlab, "Continue", {kButtonRow, {480, 124}}, close).tf;
    screen.SetActive(false);
}

void Build(GameObject& object) {
    AdCard& card = object.Add<AdCard>();
    BuildCard(object, card);

    const ServiceSettings& settings = Settings::Get();
    auto& ads = object.Add<AdMobCtrl>();
    ads.adUnitID = settings.adsApp;
    ads.regularID = settings.interstitialUnit;
    ads.rewardID = settings.rewardedUnit;
    ads.testingDeviceList = settings.testDevices;
    ads.testAdUnitID = settings.testAdsApp;
    ads.testRegularID = settings.testInterstitialUnit;
    ads.testRewardID = settings.testRewardedUnit;
    ads.ShowRegularAdSwitch = settings.interstitials;
    ads.ShowRewardAdSwitch = settings.rewardedVideos;
    ads.GO_JustTXT_TestDevice = card.GO_TestMark;
    // The controller owns the client. The card it is given sits on the same object as the
    // controller.
    ads.client = std::make_unique<DesktopAds>(card);
}

}  // namespace

void BuildAds() {
    // A call that finds a controller already there builds nothing, so the function can be called
    // again.
    if (!AdMobCtrl::instance) Scene::Top().Instantiate({"Ads", Build});
}

}  // namespace content
