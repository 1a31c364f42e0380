#pragma once

#include <array>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

class ConcentrationCircleForUI;

/// What stands on the bare title, grouped by the rule that brings it out.
enum class TitleProp {
    TapToStart,
    Always,
    BeforeQuests,
    Quests,
    AfterFirstGame,
    AfterThirdCloak,
    CloakChallenge,
    HelmChallenge,
    BracersChallenge,
    BootsChallenge,
    GemBossChallenge,
    OfflineNotice,
    ServicesNotice,
    Count,
};

/// The buttons of the title to which a pulse can draw the eye.
enum class Pulse { Equip, Cloak, Helm, Bracers, Boots, GemBoss, Count };

enum class Setting { Mute, Music, RedKetchup, PickUp, SlowMotion, Count };

/// The hub of the screens. Each is an object on the one canvas, switched on and off. It opens and closes the panels
/// (CanvasList.cpp), brings out the title's props (CanvasListTitle.cpp) and fills the menu (CanvasListMenu.cpp).
class CanvasList : public Component, public Singleton<CanvasList> {
public:
    template <class Name, class T>
    using Per = std::array<T*, static_cast<std::size_t>(Name::Count)>;

    // The title
    Per<TitleProp, GameObject> GO_PropsForTitle{};
    Per<Pulse, ConcentrationCircleForUI> SCRT_ConcentrationCircleForUI{};
    Label* TXT_HighestScore = nullptr;
    Label* TXT_PlayerRank = nullptr;

    // Its panels
    GameObject* GO_Panel_Menu = nullptr;
    GameObject* GO_Panel_Equip = nullptr;
    GameObject* GO_Panel_MechOrb = nullptr;
    GameObject* GO_Panel_AreaSelector = nullptr;

    // The menu
    std::vector<GameObject*> GO_MenuList;
    Per<Setting, Image> IMG_BTN_SwtichList{};
    /// Best score, kills, deaths, gems and quests.
    std::array<Label*, 5> TXT_StatList{};

    // A game
    Label* TXT_Score = nullptr;
    Label* TXT_Level = nullptr;
    /// The bars and the score, which show only during a game.
    GameObject* GO_Hud = nullptr;
    GameObject* GO_ResultScreen = nullptr;
    GameObject* GO_DeadScreenForHiddenBoss = nullptr;
    GameObject* GO_PlayVideoRewardAdForResurrection = nullptr;
    /// Five gems for a video, in the equipment panel.
    GameObject* GO_PlayVideoRewardAd = nullptr;

    void Panel_Menu_Toggle();
    void Panel_Equip_Toggle();
    void Panel_MechOrb_Toggle();
    void Panel_AreaSelector_Toggle();
    void ShowLeaderboard();

    GameObject& Prop(TitleProp prop) const { return *GO_PropsForTitle[static_cast<std::size_t>(prop)]; }
    /// Whether the title's props stand, bare or under a popup: a panel or a game takes them down.
    bool TitleIsUp() const { return Prop(TitleProp::Always).ActiveSelf(); }
    /// Hides every prop, or shows those that are due. Showing hides nothing, and waits for the panels to close.
    void GO_PropsForTitle_Toggle(bool swt);
    /// Pulses the buttons that have something new to offer, once for each such thing.
    // Named as the keys that it keeps its count in, such as Saved::showConcentrationCircleForUI_Equip.
    // NOLINTNEXTLINE(readability-identifier-naming)
    void showConcentrationCircleForUI();

    void ShowMenuItem(int num);
    void Switch_Toggle(Setting setting);

private:
    bool APanelIsOpen() const;
    void OpenPanel(GameObject& panel);
    void ClosePanel(GameObject& panel);
    void ShowSwitches();
    void StatsTextSetting();
};

}  // namespace game
