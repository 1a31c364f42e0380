#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// Counts down to a resurrection, and puts the hero back into the boss fight.
class Countdown : public Component, public Singleton<Countdown> {
public:
    GameObject* GO_Container = nullptr;
    Animator* at = nullptr;
    Label* TXT_Countdown = nullptr;

    void Show() { StartRoutine(IE_Show()); }

    // The events of its clip

    void ChangeTextCountdown(std::string_view txt) const;
    static void SpawnPlayer();
    void DeActive() const { GO_Container->SetActive(false); }

private:
    Routine IE_Show() const;
};

}  // namespace game
