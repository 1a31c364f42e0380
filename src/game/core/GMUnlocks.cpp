/*
 * Raises the saved number of unlocked pieces one at a time, so each kind of equipment opens in
 * order and without gaps. Gems open weapons, while the other kinds have an unlock call of their
 * own; all of them pass through `UnlockNext`, which announces the piece and saves it.
 */
#include "game/core/CloakChallenge.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/Saved.h"
#include "game/screens/ShowGemCountForTheNextItem.h"
#include "game/screens/ShowingTheNewEquip.h"

namespace game {
namespace {

void UnlockNext(EquipKind kind) {
    const SavedNumber unlocked = EquipList(kind).Unlocked();
    const int next = unlocked.Get() + 1;
    // With the last piece already unlocked, nothing is shown or saved.
    if (next > unlocked.max) return;
    Saved::showConcentrationCircleForUI_Equip.Set(1);
    ShowingTheNewEquip::instance->Show(kind, next);
    unlocked.Set(next);
}

}  // namespace

// The backup is the highest total ever reached here, so a total that something lowered recovers at the next gain.
void GM::AddGem(int addAmount) {
    const int backup = Saved::playerGemBackup.Get();
    const int total = Saved::playerGem.Get() + addAmount;
    if (total >= backup) Saved::playerGemBackup.Set(total);
    // With 40 gems, a backup of 100 and a gain of 5, the total of 45 is below the backup, so 105
    // is saved.
    Saved::playerGem.Set(total < backup ? backup + addAmount : total);
}

void GM::CheckMoreUnlockingEquips() {
    ShowGemCountForTheNextItem::instance->Show();
    // An open popup is not written over. Closing it leads here again.
    if (ShowingTheNewEquip::IsShowing()) return;
    const EquipList weapons(EquipKind::Weapon);
    const int next = weapons.Unlocked().Get() + 1;
    // The count is tested first, so that no price is read past the end of the list. The gems are
    // compared with the price, not spent.
    if (next < weapons.Count() && Saved::playerGem.Get() >= weapons[next].price) UnlockNext(EquipKind::Weapon);
}

void GM::UnlockTheCloak() {
    UnlockNext(EquipKind::Cloak);
}

void GM::UnlockTheBracers() {
    UnlockNext(EquipKind::Bracers);
}

void GM::UnlockTheBoots() {
    UnlockNext(EquipKind::Boots);
}

void GM::UnlockTheHelm() {
    UnlockNext(EquipKind::Helm);
}

void GM::RematchingPlayerCloak() {
    if (Saved::rematchingPlayerCloak.IsSet()) return;
    Saved::rematchingPlayerCloak.Set(1);

    // At most one cloak more than now, and never past the last: with number 2 unlocked, the loop
    // can reach 3. It counts up from 0, so a low best score can also take cloaks away.
    const int most = std::min(Saved::currentUnlockedCloakNumber.Get() + 1, kCloakCount - 1);
    int earned = 0;
    while (earned < most && Saved::highestScore.Get() >= ScoreForCloakChallenge(earned)) ++earned;
    Saved::currentUnlockedCloakNumber.Set(earned);
    // A cloak that was just taken away must not stay selected.
    if (Saved::selectedCloakID.Get() > earned) Saved::selectedCloakID.Set(earned);
}

void GM::FlyingGemImageForUI(Vec2 startPos, Vec2 endPos, int gemImageArrayNumber, int size) {
    Generator::SpawnObj(Kind::FlyingGemImageForUI, startPos, {gemImageArrayNumber, size, endPos.x, endPos.y});
}

}  // namespace game
