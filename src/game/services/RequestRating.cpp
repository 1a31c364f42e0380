#include "game/services/RequestRating.h"

#include "game/core/Saved.h"
#include "game/services/SharingGame.h"

namespace game {

bool RequestRating::IsDue() {
    return !Saved::requestRatingShowed.IsSet() && Saved::currentUnlockedCloakNumber.IsSet();
}

// Stored first, so that the prompt never comes back, whatever the answer.
void RequestRating::Show() {
    Saved::requestRatingShowed.Set(1);
    GO_AT->SetActive(true);
}

void RequestRating::PushedButton(std::string_view str) {
    GO_AT->SetActive(false);
    if (str == kRateIt) SharingGame::instance->OpenTheGoogleMarket();
}

}  // namespace game
