#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// The popup that announces a new piece of equipment.
class ShowingTheNewEquip : public Component, public Singleton<ShowingTheNewEquip> {
public:
    struct Prize {
        const Sprite* picture = nullptr;
        /// A translation key.
        std::string_view equipName;
        /// Shown as it is.
        std::string_view equipType;
        Color tint = kWhite;
        /// In degrees.
        float tilt = 0;
    };

    Image* IMG_Equip = nullptr;
    Label* TXT_Name = nullptr;
    Label* TXT_Type = nullptr;
    Button* btn = nullptr;
    /// Appears when the button becomes usable.
    GameObject* GO_Prompt = nullptr;

    static bool IsShowing() { return instance->Object().ActiveSelf(); }

    void Show(const Prize& prize);
    void BTN_TouchedShowingTheNewEquip();

private:
    Routine IE_ButtonActiveTimer() const;

    RoutineHandle co_;
};

}  // namespace game
