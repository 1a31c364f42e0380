#pragma once

#include "game/core/Saved.h"
#include "game/core/data/VariousInfo.h"

namespace game {

/// The best score that opens the challenge for the next cloak. It grows with every area that is opened.
inline int ScoreForCloakChallenge(int cloaksWon) {
    return VariousInfo::cloakBossAppearHighscoreList[cloaksWon] * (Saved::currentUnlockedAreaNumber.Get() + 1);
}

}  // namespace game
