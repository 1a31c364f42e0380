/*
 * Adds up the score and the kills of the game, and after each kill compares the new score with the
 * saved bests, which it only reads.
 */
#include "game/screens/ComboText.h"

#include "game/core/Calc.h"
#include "game/core/GM.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/fighters/Player.h"
#include "game/screens/CanvasList.h"
#include "game/screens/LanguageData.h"

namespace game {
namespace {

// A score has to pass a best, not just equal it. With an area best of 500 and a highest score of
// 900, 600 announces the area alone and 901 announces both.
std::string_view NoticeFor(int score) {
    const bool bestOfArea = score > Calc::GetTheAreaScore(Saved::selectedAreaID.Get());
    if (score > Saved::highestScore.Get()) return bestOfArea ? "NEW HIGH SCORE | NEW AREA SCORE" : "NEW HIGH SCORE";
    return bestOfArea ? "NEW AREA SCORE" : "";
}

}  // namespace

void ComboText::AddScore(int num) {
    if (TouchEvent::IsDemo() || !Player::instance->IsAlive()) return;
    GM& gm = *GM::instance;
    gm.score += num;
    ++gm.enemiesKilledCountInThisGame;
    CanvasList::instance->TXT_Score->text = std::to_string(gm.score);
    instance->CheckAndShowNewScore();
}

void ComboText::CheckAndShowNewScore() const {
    TXT_NewScore->text = LanguageData::TXT(NoticeFor(GM::instance->score));
}

}  // namespace game
