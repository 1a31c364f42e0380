#pragma once

#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// Keeps the score, and says so when it passes a best.
class ComboText : public Component, public Singleton<ComboText> {
public:
    Label* TXT_NewScore = nullptr;

    void Init() const { TXT_NewScore->text.clear(); }
    /// The points of one kill. The demo and a dead hero earn none.
    static void AddScore(int num);

private:
    void CheckAndShowNewScore() const;
};

}  // namespace game
