#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// The banner that tells the player what to aim for as a game begins, and how his quests are coming along.
/// Each call replaces what it shows.
class Goal : public Component, public Singleton<Goal> {
public:
    Animator* at = nullptr;
    Label* TXT_Title = nullptr;
    Label* TXT_Goal = nullptr;

    void ShowGoal();
    void ShowQuest(std::string_view questName, int amount, int max);
    void ShowClearedQuest(std::string_view questName);

private:
    void AddGoalTextForCloak();
    void AddGoalTextForEquip();
};

}  // namespace game
