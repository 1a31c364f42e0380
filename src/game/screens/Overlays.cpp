#include "game/screens/Overlays.h"

#include "game/screens/CanvasList.h"
#include "game/screens/ShowVideoRewardGems.h"
#include "game/screens/ShowingTheNewEquip.h"
#include "game/services/AdCard.h"
#include "game/services/RequestRating.h"
#include "game/services/ServiceBoard.h"

namespace game {
namespace {

struct Overlay {
    bool (*stands)();
    void (*takeTheBackKey)();
};

// From the front. The new equipment's button waits a second for a player who is still tapping at the fight, but the
// back key is never meant for the fight, and closes it at once. The gems, though, are taken once they have come out.
constexpr Overlay kOverlays[] = {
    {AdCard::IsUp, [] { AdCard::instance->BTN_Close(); }},
    {ShowingTheNewEquip::IsShowing, [] { ShowingTheNewEquip::instance->BTN_TouchedShowingTheNewEquip(); }},
    {ShowVideoRewardGems::IsShowing, [] { ShowVideoRewardGems::instance->BTN_Collect(); }},
    {RequestRating::IsShowing, [] { RequestRating::instance->PushedButton(""); }},
    {ServiceBoard::AnyIsOpen, [] { ServiceBoard::CloseTheOpen(); }},
};

}  // namespace

bool Overlays::AnyStands() {
    return std::ranges::any_of(kOverlays, [](const Overlay& overlay) { return overlay.stands(); });
}

bool Overlays::TakeTheBackKey() {
    const auto front = std::ranges::find_if(kOverlays, [](const Overlay& overlay) { return overlay.stands(); });
    if (front == std::end(kOverlays)) return false;
    front->takeTheBackKey();
    return true;
}

// The prompt follows what stands, rather than each overlay taking it down and putting it back: several may stand at
// once, and one may open as another closes. Coming back, the title also shows what became due under them.
void Overlays::LateUpdate() {
    CanvasList& hub = *CanvasList::instance;
    GameObject& prompt = hub.Prop(TitleProp::TapToStart);
    if (AnyStands()) return prompt.SetActive(false);
    if (!prompt.ActiveSelf() && hub.TitleIsUp()) hub.GO_PropsForTitle_Toggle(true);
}

}  // namespace game
