#include "game/core/GM.h"
#include "game/core/Saved.h"

namespace game {

// The backup is the highest total ever reached here, so a total that something lowered recovers at the next gain.
void GM::AddGem(int addAmount) {
    const int backup = Saved::playerGemBackup.Get();
    const int total = Saved::playerGem.Get() + addAmount;
    if (total >= backup) Saved::playerGemBackup.Set(total);
    Saved::playerGem.Set(total < backup ? backup + addAmount : total);
}

}  // namespace game
