#pragma once

#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// The hub of the screens. Each is an object on the one canvas, switched on and off.
class CanvasList : public Component, public Singleton<CanvasList> {
public:
    Label* TXT_Score = nullptr;
    Label* TXT_Level = nullptr;
    /// The bars and the score, which show only during a game.
    GameObject* GO_Hud = nullptr;
    GameObject* GO_ResultScreen = nullptr;
    GameObject* GO_DeadScreenForHiddenBoss = nullptr;
    GameObject* GO_PlayVideoRewardAdForResurrection = nullptr;
};

}  // namespace game
