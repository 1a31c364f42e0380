/*
 * Sets up the game's services from the settings and builds what they show: two boards of lines, a
 * rating prompt, a notice about the shared link, and the buttons that lead to them. BuildServices
 * goes first, because the screens and the share button are tied to the services through static
 * instances that must exist by then. The finished screens and the share button are left as
 * pointers in the services that use them. The leaderboard and the achievements share one layout,
 * and both hide the parts of a line that they have no use for.
 */
#include "content/screens/ServiceScreens.h"

#include "content/screens/PanelParts.h"
#include "engine/system/Settings.h"
#include "game/screens/CanvasList.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GPGS.h"
#include "game/services/RequestRating.h"
#include "game/services/ServiceBoard.h"
#include "game/services/SharingGame.h"

namespace content {
namespace {

using Align = TextStyle::Align;

// Eight lines reach from y 262 down to 262 - 7 * 96 = -410, and the last one's lower edge, at
// -453, stays above the sheet's, at -30 - 480 = -510. A ninth would stand at -506 and hang over
// it.
constexpr int kLines = 8;
constexpr Vec2 kLineSize{1240, 86};
constexpr float kLinePitch = 96;
constexpr float kTopLine = 262;
constexpr Box kSheet{{0, -30}, {1400, 960}};
constexpr Vec2 kHeading{0, 372};

Box LineBox(int index) {
    return {{0, kTopLine - kLinePitch * static_cast<float>(index)}, kLineSize};
}

// Makes the parts that either board could need and returns pointers to them. The line starts
// switched off, so a board without entries shows no empty rows.
ServiceBoard::Line AddLine(GameObject& sheet, int index) {
    GameObject& object = AddBox(sheet, "Line", LineBox(index));
    ServiceBoard::Line line{.object = &object};
    line.band = &AddPlate(object, Plate::White, {{}, kLineSize});
    line.place = &AddLabel(object, {{-520, 0}, {140, 70}}, {.size = 48, .heading = true});
    line.name = &AddLabel(object, {{-110, 0}, {640, 70}}, {.size = 42, .align = Align::Left});
    // Names of players and achievements come from the services and the settings, and are shown as they stand.
    line.name->style.readsTags = false;
    line.value = &AddLabel(object, {{410, 0}, {360, 70}}, {.size = 48, .align = Align::Right, .heading = true});
    // Shares its spot with the place number, since no board shows both: the leaderboard switches
    // off the mark, and the achievements switch off the place. It has no picture yet.
    line.mark = &AddIcon(object, nullptr, {{-520, 0}, {58, 58}});
    object.SetActive(false);
    return line;
}

ServiceBoard& BuildBoard(GameObject& canvas, const std::string& name, std::string_view heading,
                         std::string_view empty) {
    // The closing action calls a static function rather than this board, because the panel is
    // made, action and all, before the board is added to it.
    GameObject& panel = AddPanel(canvas, name, [] { ServiceBoard::CloseTheOpen(); });
    auto& board = panel.Add<ServiceBoard>();
    GameObject& sheet = AddSliding(panel, "Sheet", {}, {0, -60});
    AddPlate(sheet, Plate::Panel, kSheet);
    AddHeading(sheet, heading, kHeading);
    for (int index = 0; index < kLines; ++index) board.lines.push_back(AddLine(sheet, index));
    // Lies across the middle of the sheet, where lines stand too, so it suits only a board that
    // has none to show.
    board.TXT_Empty = &AddCaption(sheet, empty, {{0, 0}, {1100, 90}}, {.size = 46, .color = Palette::Slate});
    return board;
}

void BuildLeaderboard(GameObject& canvas, GPGS& gpgs) {
    ServiceBoard& board = *(gpgs.leaderboard = &BuildBoard(canvas, "Leaderboard", "LEADERBOARD", "No scores yet"));
    for (ServiceBoard::Line& line : board.lines) line.mark->Object().SetActive(false);
}

void BuildAchievements(GameObject& canvas, GPGS& gpgs) {
    ServiceBoard& board =
        *(gpgs.achievements = &BuildBoard(canvas, "Achievements", "ACHIEVEMENTS", "No achievements yet"));
    // The marks are made without a picture, so the board holds both and can give a line the one
    // that fits.
    board.lockedMark = Picture("ui/icons/lock");
    board.unlockedMark = Picture("ui/icons/check");
    for (ServiceBoard::Line& line : board.lines) {
        line.place->Object().SetActive(false);
        line.value->Object().SetActive(false);
    }
}

void BuildRatingPrompt(GameObject& canvas, RequestRating& rating) {
    GameObject& screen = AddScreen(canvas, "RatingPrompt");
    rating.GO_AT = &screen;
    // Added before the card, so that it dims what is behind without covering the card itself.
    AddVeil(screen, 0.7f);
    GameObject& card = AddSliding(screen, "Card", {0, 20}, {0, -60});
    AddPlate(card, Plate::Panel, {{}, {1000, 520}});
    AddImage(card, "glow", {{0, 120}, {800, 260}}, Palette::Gold.WithAlpha(0.18f));
    AddIcon(card, Picture("ui/icons/star"), {{0, 150}, {110, 110}}, Palette::Gold);
    AddCaption(card, "Like This Game?", {{0, 40}, {880, 80}}, {.size = 60, .heading = true});
    AddCaption(card, "Please rate it in the store!", {{0, -40}, {880, 60}}, {.size = 38, .color = Palette::Slate});
    // Makes the handler for one button. The handler keeps only a view of the answer, so the text
    // passed in must outlive the button, as a string literal does.
    const auto answer = [&rating](std::string_view button) {
        return [&rating, button] { rating.PushedButton(button); };
    };
    AddTextButton(card, "NoThanks", Plate::NavySlab, "No Thanks", {{-220, -160}, {380, 104}}, answer("NoThanks"));
    AddTextButton(card, "RateIt", Plate::GoldSlab, "Rate It!", {{220, -160}, {380, 104}},
                  answer(RequestRating::kRateIt));
}

}  // namespace

void BuildServices(GameObject& canvas) {
    const ServiceSettings& settings = Settings::Get();
    GameObject& services = canvas.AddChild("Services");
    auto& gpgs = services.Add<GPGS>();
    gpgs.leaderBoardID = settings.leaderboard;
    gpgs.myAchievementsList = settings.achievements;
    services.Add<AnalyticsManager>();
    services.Add<RequestRating>();
    auto& sharing = services.Add<SharingGame>();
    sharing.url = settings.shareLink;
    sharing.storeLink = settings.storeLink;
}

void BuildServiceScreens(GameObject& canvas) {
    GPGS& gpgs = *GPGS::instance;
    BuildLeaderboard(canvas, gpgs);
    BuildAchievements(canvas, gpgs);
    BuildRatingPrompt(canvas, *RequestRating::instance);

    // Spans y -536 to -464, just inside the canvas's lower edge at -540.
    constexpr Box kNotice{{0, -500}, {900, 72}};
    GameObject& notice = AddBox(canvas, "ShareNotice", kNotice);
    AddPlate(notice, Plate::GoldSlab, {{}, kNotice.size});
    AddCaption(notice, "The link is on the clipboard", {{}, kNotice.size - Vec2{60, 10}},
               {.size = 34, .color = Palette::Ink, .heading = true});
    SharingGame::instance->GO_Notice = &notice;
}

void AddServiceButtons(GameObject& page, Vec2 centre) {
    constexpr Vec2 kSize{500, 100};
    // Centres 270 to either side are 540 apart, which leaves 40 between two buttons 500 wide.
    constexpr float kApart = 270;
    const auto addButton = [&](const char* name, std::string_view icon, std::string_view caption, float side,
                               std::function<void()> press) {
        GameObject& button = AddButton(page, name, {centre + Vec2{side * kApart, 0}, kSize}, std::move(press)).Object();
        AddPlate(button, Plate::NavySlab, {{}, kSize});
        AddIcon(button, Picture("ui/icons/" + std::string(icon)), {{-190, 0}, {64, 64}}, Palette::Gold);
        AddCaption(button, caption, {{36, 0}, {360, 80}}, {.size = 40, .heading = true});
    };
    // Both handlers look up their instance when pressed, not when built, so the page can be made
    // before either exists.
    addButton("LeaderboardButton", "trophy", "Leaderboard", -1, [] { CanvasList::instance->ShowLeaderboard(); });
    addButton("AchievementsButton", "medal", "Achievements", 1, [] { GPGS::instance->ShowAchievementsUI(); });
}

void AddShareButton(GameObject& panel, Vec2 centre) {
    // The share button's handler refers to the service directly, so the service must live as long
    // as the button.
    SharingGame& sharing = *SharingGame::instance;
    sharing.GO_ShareButton = &AddIconButton(panel, "Share", Plate::Navy, "share", {centre, {104, 104}}, [&sharing] {
                                  sharing.Share();
                              }).Object();
}

}  // namespace content
