#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/screens/EquipList.h"

namespace game {

/// The popup that announces a new piece of equipment.
class ShowingTheNewEquip : public Component, public Singleton<ShowingTheNewEquip> {
public:
    Image* IMG_Equip = nullptr;
    Label* TXT_Name = nullptr;
    Label* TXT_Type = nullptr;
    Button* btn = nullptr;
    /// Appears when the button becomes usable.
    GameObject* GO_Prompt = nullptr;

    static bool IsShowing() { return instance->Object().ActiveSelf(); }

    void Show(EquipKind kind, int id);
    void BTN_TouchedShowingTheNewEquip();

private:
    Routine IE_ButtonActiveTimer() const;

    RoutineHandle co_;
};

}  // namespace game
