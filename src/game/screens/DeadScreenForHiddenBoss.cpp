/*
 * Decides between offering a video and plainly ending the fight, then sets the text, its position
 * and the button to match before the screen opens.
 */
#include "game/screens/DeadScreenForHiddenBoss.h"

#include "game/core/GM.h"
#include "game/screens/LanguageData.h"
#include "game/services/AdMobCtrl.h"
#include "game/services/TimeReward.h"

namespace game {
namespace {

constexpr int kOffersPerFight = 2;
constexpr Vec2 kAboveTheOffer{0, 100};

}  // namespace

void DeadScreenForHiddenBoss::Show() {
    int& offersMade = GM::instance->playerResurrectionCount;
    const bool offer = offersMade < kOffersPerFight && AdMobCtrl::RewardedVideoIsLoaded();
    // An offer counts once it is shown, whether or not it is taken. A defeat with no video loaded
    // uses none up.
    if (offer) ++offersMade;
    TXT_DoYouWantToContinue->text = LanguageData::TXT(offer ? "Do you want to continue?" : "The battle is over");
    TF_TXT_DoYouWantToContinue->SetLocalPosition(offer ? kAboveTheOffer : Vec2{});
    TimeReward::ShowBTN_PlayVideoRewardAdForResurrection(offer);
    Open();
}

}  // namespace game
