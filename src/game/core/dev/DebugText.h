#pragma once

#include <deque>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// A log on the screen, for trying the game where there is no console. It outlives the scenes.
class DebugText : public Component, public Singleton<DebugText> {
public:
    Canvas* canvas = nullptr;
    Label* TXT_Debug = nullptr;

    /// Does nothing while there is no such log.
    static void Show(std::string line);

    void Awake() override { SetScreen(); }
    void Update() override;

private:
    void SetScreen();
    void Refresh();

    std::deque<std::string> lines_;
    float removeTime_ = 0;
};

}  // namespace game
