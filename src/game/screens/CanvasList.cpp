/*
 * Switches the panels over the title, and takes the title's props down and up again around them.
 * Each toggle looks at whether its panel is active to decide between opening and closing.
 */
#include "game/screens/CanvasList.h"

#include "game/core/QuestManager.h"
#include "game/core/Saved.h"
#include "game/services/GPGS.h"
#include "game/services/RequestRating.h"

namespace game {

bool CanvasList::APanelIsOpen() const {
    return std::ranges::any_of(std::array{GO_Panel_Menu, GO_Panel_Equip, GO_Panel_MechOrb, GO_Panel_AreaSelector},
                               &GameObject::ActiveSelf);
}

void CanvasList::OpenPanel(GameObject& panel) {
    QuestManager::instance->OffNewQuestEffect();
    // Must come before the panel is switched on: with the area selector active, this call does
    // nothing and the props would stay.
    GO_PropsForTitle_Toggle(false);
    panel.SetActive(true);
}

void CanvasList::ClosePanel(GameObject& panel) {
    // Must come first, since the props are not shown while any panel is open.
    panel.SetActive(false);
    GO_PropsForTitle_Toggle(true);
}

void CanvasList::Panel_Menu_Toggle() {
    if (GO_Panel_Menu->ActiveSelf()) return ClosePanel(*GO_Panel_Menu);
    OpenPanel(*GO_Panel_Menu);
    StatsTextSetting();
    ShowSwitches();
}

void CanvasList::Panel_Equip_Toggle() {
    if (!GO_Panel_Equip->ActiveSelf()) return OpenPanel(*GO_Panel_Equip);
    // The orb panel may be open as well, and would keep ClosePanel from bringing the title back.
    GO_Panel_MechOrb->SetActive(false);
    ClosePanel(*GO_Panel_Equip);
    Saved::showConcentrationCircleForUI_Equip.Set(0);
    QuestManager::instance->ShowNewQuestEffect();
    if (RequestRating::IsDue()) RequestRating::instance->Show();
}

void CanvasList::Panel_MechOrb_Toggle() {
    if (!GO_Panel_MechOrb->ActiveSelf()) return OpenPanel(*GO_Panel_MechOrb);
    GO_Panel_Equip->SetActive(false);
    ClosePanel(*GO_Panel_MechOrb);
}

void CanvasList::ShowLeaderboard() {
    GPGS::instance->ShowLeaderboard();
}

void CanvasList::Panel_AreaSelector_Toggle() {
    if (GO_Panel_AreaSelector->ActiveSelf()) return ClosePanel(*GO_Panel_AreaSelector);
    OpenPanel(*GO_Panel_AreaSelector);
}

}  // namespace game
