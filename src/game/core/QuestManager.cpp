#include "game/core/QuestManager.h"

#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/fighters/AttackInfo.h"

namespace game {

void QuestManager::FindTheQuest(std::string_view objName, WeaponFamily held, const AttackInfo& attackInfo) {
    if (TouchEvent::IsDemo()) return;
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        const QuestKind kind{Saved::KindOfQuest(slot).Get()};
        if (CountsToward(kind, {objName, held, attackInfo.kindOfWeapon})) Saved::AmountOfQuest(slot).Add(1);
    }
}

}  // namespace game
