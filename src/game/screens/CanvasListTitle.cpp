/*
 * Decides which props stand on the title and which of its buttons pulse. GO_PropsForTitle_Toggle
 * settles the props first, asking IsDue about each one that it is to show;
 * showConcentrationCircleForUI then looks at which badges are active. What has been announced is
 * kept in saved markers, so returning to the title does not repeat it.
 */
#include "game/core/CloakChallenge.h"
#include "game/screens/CanvasList.h"
#include "game/screens/ConcentrationCircleForUI.h"
#include "game/screens/EquipList.h"
#include "game/screens/Overlays.h"
#include "game/services/AdMobCtrl.h"
#include "game/services/Reachability.h"
#include "game/services/ServicesNotice.h"

namespace game {
namespace {

constexpr int kGemsBetweenGemBosses = 30;

// With a saved count of 40, the next gem boss is due at 70 gems.
int GemsForGemBoss() {
    return Saved::currentGemCountForGemBoss.Get() + kGemsBetweenGemBosses;
}

bool CloakIsOnOffer() {
    const int won = Saved::currentUnlockedCloakNumber.Get();
    // The first test ends the offers once the last cloak is won, and comes before a score is asked
    // for.
    return won + 1 < kCloakCount && Saved::highestScore.Get() >= ScoreForCloakChallenge(won);
}

/// Offline, the title says so, and the ads look out for the network.
bool IsOffline() {
    if (InternetReachable()) return false;
    // So the question has an effect of its own. It is asked only while props are being shown, not
    // when they are hidden.
    AdMobCtrl::instance->CheckingNetwork();
    return true;
}

bool IsDue(TitleProp prop) {
    switch (prop) {
        case TitleProp::TapToStart: return !Overlays::AnyStands();
        // The opposite of the case below, so one of these two props is due at any time.
        case TitleProp::BeforeQuests: return !Saved::MaxAmountOfQuest(0).IsSet();
        case TitleProp::Quests: return Saved::MaxAmountOfQuest(0).IsSet();
        case TitleProp::AfterFirstGame: return Saved::firstPlay.IsSet();
        case TitleProp::AfterThirdCloak: return Saved::currentUnlockedCloakNumber.Get() >= 3;
        case TitleProp::CloakChallenge: return CloakIsOnOffer();
        case TitleProp::HelmChallenge: return EquipList(EquipKind::Helm).GemsReachTheNext();
        case TitleProp::BracersChallenge: return EquipList(EquipKind::Bracers).GemsReachTheNext();
        case TitleProp::BootsChallenge: return EquipList(EquipKind::Boots).GemsReachTheNext();
        case TitleProp::GemBossChallenge: return Saved::playerGem.Get() >= GemsForGemBoss();
        case TitleProp::OfflineNotice: return IsOffline();
        case TitleProp::ServicesNotice: return ServicesNotice::instance->IsDue();
        default: return true;
    }
}

/// A badge pulses when its offer has passed the marker of the last one that it announced.
struct Announcement {
    Pulse pulse;
    TitleProp badge;
    SavedNumber marker;
    // Has to grow with each new offer, or the marker would keep it silent.
    int offer;
};

}  // namespace

void CanvasList::GO_PropsForTitle_Toggle(bool swt) {
    // Under the area selector the title is left as it was.
    if (GO_Panel_AreaSelector->ActiveSelf() || (swt && APanelIsOpen())) return;
    for (int index = 0; index < std::ssize(GO_PropsForTitle); ++index) {
        // When hiding, IsDue is not asked at all, and every prop goes.
        if (!swt || IsDue(TitleProp{index})) GO_PropsForTitle[index]->SetActive(swt);
    }
    TXT_HighestScore->text = std::to_string(Saved::highestScore.Get());
    showConcentrationCircleForUI();
}

void CanvasList::showConcentrationCircleForUI() {
    using namespace Saved;
    // The title is down or something stands over it. Leaving before any marker is touched saves
    // the pulses for the next time.
    if (!Prop(TitleProp::TapToStart).ActiveSelf()) return;
    const auto show = [this](Pulse pulse) { SCRT_ConcentrationCircleForUI[static_cast<std::size_t>(pulse)]->Show(); };

    if (showConcentrationCircleForUI_Equip.IsSet()) {
        showConcentrationCircleForUI_Equip.Set(0);
        show(Pulse::Equip);
    }

    using enum TitleProp;
    // With helm number 2 unlocked, the offer is 3. A marker of 2 lets the badge pulse and becomes
    // 3, and the badge then keeps still until helm 3 is unlocked and the offer is 4.
    const Announcement announcements[] = {
        {Pulse::Cloak, CloakChallenge, showConcentrationCircleForUI_Cloak, currentUnlockedCloakNumber.Get()},
        {Pulse::Helm, HelmChallenge, showConcentrationCircleForUI_Helm, currentUnlockedHelmNumber.Get() + 1},
        {Pulse::Bracers, BracersChallenge, showConcentrationCircleForUI_Bracers,
         currentUnlockedBracersNumber.Get() + 1},
        {Pulse::Boots, BootsChallenge, showConcentrationCircleForUI_Boots, currentUnlockedBootsNumber.Get() + 1},
        {Pulse::GemBoss, GemBossChallenge, showConcentrationCircleForUI_GemBoss, GemsForGemBoss()},
    };
    for (const auto& [pulse, badge, marker, offer] : announcements) {
        // A hidden badge keeps its marker, so its news waits until it shows.
        if (!Prop(badge).ActiveSelf() || marker.Get() >= offer) continue;
        marker.Set(offer);
        show(pulse);
    }
}

}  // namespace game
