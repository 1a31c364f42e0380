#include "game/core/CloakChallenge.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/Pool.h"
#include "game/core/Saved.h"
#include "game/core/data/AllEquipInfo.h"
#include "game/core/data/Sprites.h"
#include "game/core/data/VariousInfo.h"
#include "game/screens/ShowGemCountForTheNextItem.h"
#include "game/screens/ShowingTheNewEquip.h"

namespace game {
namespace {

using Prize = ShowingTheNewEquip::Prize;

constexpr float kWeaponTilt = 35;

/// Equipment of one kind, which is won piece by piece.
struct Series {
    SavedNumber unlocked;
    Prize (*prize)(int id);

    int Next() const { return unlocked.Get() + 1; }
    bool IsComplete() const { return Next() > unlocked.max; }
};

Prize Weapon(int id) {
    const WeaponStats& weapon = Pool::instance->SCRT_WeaponAbilityList[id];
    return {Sprites::instance->weaponSpriteList[id], weapon.equipName, weapon.equipType, kWhite, kWeaponTilt};
}

Prize Helm(int id) {
    return {Sprites::instance->helmSpriteList[id], AllEquipInfo::instance->helmList[id].equipName, "Helm"};
}

Prize Bracers(int id) {
    return {Sprites::instance->bracersSpriteList[id], AllEquipInfo::instance->bracersList[id].equipName, "Bracers"};
}

Prize Boots(int id) {
    return {Sprites::instance->bootsSpriteList[id], AllEquipInfo::instance->bootsList[id].equipName, "Boots"};
}

Prize Cloak(int id) {
    const CloakInfo& cloak = VariousInfo::cloakInfo[id];
    return {Sprites::instance->etcSpriteList[Sprites::Etc::Cloak], cloak.name, "Cloak", cloak.c};
}

constexpr Series kWeapons{Saved::currentUnlockedWeaponNumber, Weapon};
constexpr Series kHelms{Saved::currentUnlockedHelmNumber, Helm};
constexpr Series kBracers{Saved::currentUnlockedBracersNumber, Bracers};
constexpr Series kBoots{Saved::currentUnlockedBootsNumber, Boots};
constexpr Series kCloaks{Saved::currentUnlockedCloakNumber, Cloak};

void UnlockNext(const Series& series) {
    if (series.IsComplete()) return;
    Saved::showConcentrationCircleForUI_Equip.Set(1);
    ShowingTheNewEquip::instance->Show(series.prize(series.Next()));
    series.unlocked.Add(1);
}

}  // namespace

// The backup is the highest total ever reached here, so a total that something lowered recovers at the next gain.
void GM::AddGem(int addAmount) {
    const int backup = Saved::playerGemBackup.Get();
    const int total = Saved::playerGem.Get() + addAmount;
    if (total >= backup) Saved::playerGemBackup.Set(total);
    Saved::playerGem.Set(total < backup ? backup + addAmount : total);
}

void GM::CheckMoreUnlockingEquips() {
    ShowGemCountForTheNextItem::instance->Show();
    // An open popup is not written over. Closing it leads here again.
    if (ShowingTheNewEquip::IsShowing() || kWeapons.IsComplete()) return;
    if (Saved::playerGem.Get() >= Pool::instance->SCRT_WeaponAbilityList[kWeapons.Next()].price) UnlockNext(kWeapons);
}

void GM::UnlockTheCloak() {
    UnlockNext(kCloaks);
}

void GM::UnlockTheBracers() {
    UnlockNext(kBracers);
}

void GM::UnlockTheBoots() {
    UnlockNext(kBoots);
}

void GM::UnlockTheHelm() {
    UnlockNext(kHelms);
}

void GM::RematchingPlayerCloak() {
    if (Saved::rematchingPlayerCloak.IsSet()) return;
    Saved::rematchingPlayerCloak.Set(1);

    const int most = std::min(kCloaks.Next(), kCloaks.unlocked.max);
    int earned = 0;
    while (earned < most && Saved::highestScore.Get() >= ScoreForCloakChallenge(earned)) ++earned;
    kCloaks.unlocked.Set(earned);
    if (Saved::selectedCloakID.Get() > earned) Saved::selectedCloakID.Set(earned);
}

void GM::FlyingGemImageForUI(Vec2 startPos, Vec2 endPos, int gemImageArrayNumber, int size) {
    Generator::SpawnObj(Kind::FlyingGemImageForUI, startPos, {gemImageArrayNumber, size, endPos.x, endPos.y});
}

}  // namespace game
