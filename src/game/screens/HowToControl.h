#pragma once

#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// The hint that stops the game and points a finger at what to tap. Pressing the finger is that very tap.
class HowToControl : public Component {
public:
    Label* TXT_HowToControl = nullptr;
    /// The finger's button.
    Transform* TF_FingerPositionController = nullptr;
    /// The label's plate, which stays near the finger.
    Transform* TF_Caption = nullptr;

    bool IsShowing() const { return Object().ActiveSelf(); }

    void ShowHowToAttack(Vec2 pos) { Show("Attack", pos); }
    void ShowHowToGetWeapon(Vec2 pos) { Show("Get the weapon", pos); }
    void ShowHowToAvoid();
    void PushedFingerImage();

    void LateUpdate() override;

private:
    void Show(std::string_view lesson, Vec2 pos);

    Vec2 targetPosition_;
};

}  // namespace game
