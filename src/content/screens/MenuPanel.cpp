/*
 * Builds the menu as a book of three tabbed pages on one sheet. BuildMenuPanel walks kPages, adds
 * a dark tab to the book, then a page with a lit copy of that tab, and calls the page's builder on
 * a sliding child centred on the sheet. The builders fill that child from constant tables, and the
 * settings and statistics store their icons and number labels in CanvasList by index.
 * CanvasList::instance must be set beforehand.
 */
#include "content/screens/MenuPanel.h"

#include "content/screens/PanelParts.h"
#include "content/screens/ServiceScreens.h"
#include "game/screens/CanvasList.h"

namespace content {
namespace {

using Align = TextStyle::Align;

constexpr Box kSheet{{0, -60}, {1280, 800}};
constexpr Vec2 kTabSize{400, 104};
constexpr Vec2 kRowSize{1100, 124};
constexpr float kRowPitch = 138;

struct Switch {
    const char* control;
    std::string_view caption;
};

/// By `Setting`.
constexpr Switch kSwitches[] = {{"Mute", "Mute"},
                                {"Music", "Music"},
                                {"RedKetchup", "Red ketchup"},
                                {"PickUp", "Pick up"},
                                {"SlowMotion", "Slow motion"}};

struct Statistic {
    std::string_view icon;
    std::string_view caption;
};

constexpr Statistic kStatistics[] = {{"ui/icons/trophy", "High score"},
                                     {"ui/icons/weapons", "Enemies killed"},
                                     {"ui/icons/skull", "Deaths"},
                                     {"ui/inline/3", "Gems collected"},
                                     {"ui/icons/flag", "Quests cleared"}};

struct Credit {
    std::string_view work;
    std::string_view licence;
};

constexpr Credit kLibraries[] = {
    {"SDL2, SDL2_image", "zlib"},
    {"Box2D", "MIT"},
    {"OpenAL Soft", "LGPL 2 or later"},
    {"SQLite", "Public domain"},
    {"toml++", "MIT"},
    {"{fmt}, spdlog", "MIT"},
    {"CLI11", "BSD 3-Clause"},
    {"Zstandard", "BSD 3-Clause"},
};

constexpr Credit kFontsAndSounds[] = {
    {"League Spartan", "SIL Open Font License 1.1"},
    // The letters of names and folders that League Spartan lacks.
    {"DejaVu Sans", "Bitstream Vera License"},
    {"WenQuanYi Micro Hei", "Apache License 2.0"},
    {"Motoya L Cedar", "Apache License 2.0"},
    {"Fluid (R3) Mono GM SoundFont", "MIT"},
};

Box RowBox(int row) {
    // Row 2 is the middle of the five: rows 0 to 4 lie at 276, 138, 0, -138 and -276. At a height
    // of 124 they reach 338 from the middle, inside the 400 that the sheet allows.
    return {{0, kRowPitch * static_cast<float>(2 - row)}, kRowSize};
}

/// The statistics stand closer, to leave room for the buttons of the leaderboard and the achievements.
Box StatisticBox(int row) {
    constexpr float kTop = 300;
    constexpr float kPitch = 112;
    // Row 4 lies at 300 - 4 * 112 = -148 and ends at -198, which clears the middle of the service
    // buttons at -298 by 100.
    return {{0, kTop - kPitch * static_cast<float>(row)}, {kRowSize.x, 100}};
}

void AddRowBand(GameObject& row, Vec2 size = kRowSize) {
    AddPlate(row, Plate::White, {{}, size}).color = Palette::Slate.WithAlpha(0.14f);
}

void BuildSettings(GameObject& page, CanvasList& hub) {
    for (int index = 0; index < std::ssize(kSwitches); ++index) {
        // The index is at once the row, the Setting and the place in the hub's icon list, so the
        // three must keep one order. It is captured by value because the loop variable is gone by
        // the time of a press.
        Button& row = AddButton(page, kSwitches[index].control, RowBox(index),
                                [&hub, index] { hub.Switch_Toggle(Setting{index}); });
        row.pressedScale = 0.98f;
        AddRowBand(row.Object());
        AddCaption(row.Object(), kSwitches[index].caption, {{-140, 0}, {720, 80}}, {.size = 50, .align = Align::Left});
        // Added without a picture; what it shows is set through the pointer that the hub keeps.
        hub.IMG_BTN_SwtichList[index] = &AddIcon(row.Object(), nullptr, {{410, 0}, {190, 84}});
    }
}

void BuildStatistics(GameObject& page, CanvasList& hub) {
    for (int index = 0; index < std::ssize(kStatistics); ++index) {
        const Box box = StatisticBox(index);
        GameObject& row = AddBox(page, "Statistic", box);
        AddRowBand(row, box.size);
        AddIcon(row, Picture(kStatistics[index].icon), {{-470, 0}, {76, 76}});
        AddCaption(row, kStatistics[index].caption, {{-150, 0}, {500, 80}}, {.size = 50, .align = Align::Left});
        hub.TXT_StatList[index] = &AddLabel(
            row, {{310, 0}, {380, 80}}, {.size = 58, .color = Palette::Gold, .align = Align::Right, .heading = true});
    }
    AddServiceButtons(page, {0, -298});
}

// `top` is the middle of the first line and, being a copy, can step down by 44 for each credit.
// The work ends at -20 and the licence begins at 20, so the gap between the columns is centred on
// the page.
void AddCredits(GameObject& page, std::span<const Credit> credits, float top) {
    constexpr float kLinePitch = 44;
    for (const Credit& credit : credits) {
        AddLabel(page, {{-290, top}, {540, kLinePitch}}, {.size = 34, .align = Align::Right}).text = credit.work;
        AddLabel(page, {{290, top}, {540, kLinePitch}}, {.size = 32, .color = Palette::Slate, .align = Align::Left})
            .text = credit.licence;
        top -= kLinePitch;
    }
}

void BuildCredits(GameObject& page, CanvasList& /*hub*/) {
    AddIcon(page, Picture("ui/logo"), {{18, 312}, {480, 128}});
    // Eight lines from 212 end at 212 - 7 * 44 = -96, just above the rule at -130. A ninth would
    // lie at -140 and run into it.
    AddCredits(page, kLibraries, 212);
    AddImage(page, "rule-double", {{0, -130}, {800, 6}}, Palette::Gold);
    AddCredits(page, kFontsAndSounds, -170);
}

// `build` is a plain function pointer, so the builders must share one signature; that is why
// BuildCredits takes a hub it does not use.
struct Page {
    const char* control;
    std::string_view title;
    void (*build)(GameObject& page, CanvasList& hub);
};

constexpr Page kPages[] = {{"SettingsTab", "SETTINGS", BuildSettings},
                           {"StatsTab", "STATS", BuildStatistics},
                           {"CreditsTab", "CREDITS", BuildCredits}};

}  // namespace

void BuildMenuPanel(GameObject& canvas) {
    CanvasList& hub = *CanvasList::instance;
    // `hub` names the CanvasList component itself, not a local object, so handlers can keep the
    // reference after this function returns.
    GameObject& panel = AddPanel(canvas, "Menu", [&hub] { hub.Panel_Menu_Toggle(); });
    hub.GO_Panel_Menu = &panel;
    GameObject& book = AddSliding(panel, "Book", {}, {0, -60});
    AddPlate(book, Plate::Panel, kSheet);

    for (int index = 0; index < std::ssize(kPages); ++index) {
        const auto& [control, title, build] = kPages[index];
        // A tab and its gap of 8 make steps of 408, so the tabs lie at -408, 0 and 408. The 1 is
        // the middle index of three and has to change with the number of pages.
        const Box tab{{(kTabSize.x + 8) * static_cast<float>(index - 1), 420}, kTabSize};
        const auto show = [&hub, index] { hub.ShowMenuItem(index); };
        AddTextButton(book, control, Plate::NavySlab, title, tab, show);

        // A page covers its own tab with a lit one.
        GameObject& page = *hub.GO_MenuList.emplace_back(&book.AddChild("Page"));
        AddTextButton(page, control, Plate::GoldSlab, title, tab, show);
        build(AddSliding(page, "Sheet", kSheet.centre, {40, 0}), hub);
    }
    // Beside the last tab.
    AddShareButton(book, {(kTabSize.x + 8) * 1.5f + 86, 420});
    // Comes after the loop, when GO_MenuList holds every page.
    hub.ShowMenuItem(0);
}

}  // namespace content
