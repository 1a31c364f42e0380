#pragma once

#include "engine/ui/Label.h"
#include "game/screens/EndScreen.h"

namespace game {

/// Closes a boss fight that was lost, or offers to go on with it for a video.
class DeadScreenForHiddenBoss : public EndScreen, public Singleton<DeadScreenForHiddenBoss> {
public:
    Label* TXT_DoYouWantToContinue = nullptr;
    Transform* TF_TXT_DoYouWantToContinue = nullptr;

    void Show();
    void BTN_Exit() { Object().SetActive(false); }
};

}  // namespace game
