#pragma once

#include "game/Game.h"
#include "game/core/data/Quest.h"

namespace game {

class AttackInfo;

/// The player's three quests. They live in the save.
class QuestManager : public Component, public Singleton<QuestManager> {
public:
    /// Counts a death toward every quest that it meets. `held` is the weapon of the one who died.
    static void FindTheQuest(std::string_view objName, WeaponFamily held, const AttackInfo& attackInfo);
};

}  // namespace game
