/*
 * Gives the menus one view of five kinds of equipment whose records, pictures and saved numbers
 * live in different places. Each EquipList holds only its kind and looks the rest up on every
 * call. NextItem::Beyond builds on it to search the four kinds that are sold for gems.
 */
#include "game/screens/EquipList.h"

#include "game/core/Palette.h"
#include "game/core/Pool.h"
#include "game/core/data/AllEquipInfo.h"
#include "game/core/data/Sprites.h"
#include "game/core/data/VariousInfo.h"

namespace game {
namespace {

// A weapon is long and thin, so it lies along the square's diagonal.
constexpr float kWeaponDegrees = 45;
constexpr float kWeaponScale = 1.36f;
constexpr float kNothingScale = 0.6f;

template <class Record>
EquipList::Item ItemOf(const Record& record) {
    return {record.equipType, record.equipName, record.price};
}

// All cloaks share one picture, so the colour is what tells them apart.
Color TintOf(EquipKind kind, int id) {
    if (kind == EquipKind::Cloak) return VariousInfo::cloakInfo[id].c;
    return kind == EquipKind::Helm ? Palette::Ink : kWhite;
}

}  // namespace

EquipList::Item EquipList::operator[](int id) const {
    const AllEquipInfo& armour = *AllEquipInfo::instance;
    switch (kind_) {
        case EquipKind::Weapon: return ItemOf(Pool::instance->SCRT_WeaponAbilityList[id]);
        case EquipKind::Helm: return ItemOf(armour.helmList[id]);
        case EquipKind::Bracers: return ItemOf(armour.bracersList[id]);
        case EquipKind::Boots: return ItemOf(armour.bootsList[id]);
        // The price stays 0, so the gem total says nothing about a cloak.
        default: return {"Cloak", VariousInfo::cloakInfo[id].name};
    }
}

SavedNumber EquipList::Unlocked() const {
    using namespace Saved;
    // Indexed by the value of EquipKind, so the entries must keep the order of the enum, here and
    // in Selected. A new kind needs an entry in both.
    constexpr SavedNumber kByKind[] = {currentUnlockedWeaponNumber, currentUnlockedHelmNumber,
                                       currentUnlockedBracersNumber, currentUnlockedBootsNumber,
                                       currentUnlockedCloakNumber};
    return kByKind[static_cast<int>(kind_)];
}

SavedNumber EquipList::Selected() const {
    using namespace Saved;
    constexpr SavedNumber kByKind[] = {selectedWeaponID, selectedHelmID, selectedBracersID, selectedBootsID,
                                       selectedCloakID};
    return kByKind[static_cast<int>(kind_)];
}

bool EquipList::GemsReachTheNext() const {
    const int next = Unlocked().Get() + 1;
    // The count is checked first, because after the last item there is no record to read a price
    // from.
    return next < Count() && Saved::playerGem.Get() >= (*this)[next].price;
}

const Sprite* EquipList::PictureOf(int id) const {
    const Sprites& sprites = *Sprites::instance;
    switch (kind_) {
        case EquipKind::Weapon: return sprites.weaponSpriteList[id];
        case EquipKind::Helm: return sprites.helmSpriteList[id];
        case EquipKind::Bracers: return sprites.bracersSpriteList[id];
        case EquipKind::Boots: return sprites.bootsSpriteList[id];
        default: return sprites.etcSpriteList[Sprites::Etc::Cloak];
    }
}

void EquipList::Show(int id, Image& image) const {
    const bool isWeapon = kind_ == EquipKind::Weapon;
    // Having no weapon is shown as a fist.
    const bool isNothing = id == 0 && !isWeapon;
    const bool liesAslant = id != 0 && isWeapon;
    image.sprite = isNothing ? Picture("ui/icons/close") : PictureOf(id);
    image.color = isNothing ? Palette::Navy.WithAlpha(0.4f) : TintOf(kind_, id);
    // Rotation and scale are set for every item, since the same image may have shown a slanted
    // weapon before.
    image.tf->SetLocalRotation(liesAslant ? kWeaponDegrees : 0);
    image.tf->SetLocalScale(liesAslant ? kWeaponScale : isNothing ? kNothingScale : 1);
}

// Relies on prices that rise with the id, as each scan stops at the first item out of reach. Take
// 250 gems, weapons at 100 and 300, helms at 200, boots at 150 and 400. The weapon at 300 is next
// and priceBefore is 150; the helms are all reached, so their 200 does not count.
std::optional<NextItem> NextItem::Beyond(int gems) {
    std::optional<NextItem> next;
    int priceBefore = 0;
    for (const EquipKind kind : {EquipKind::Weapon, EquipKind::Helm, EquipKind::Bracers, EquipKind::Boots}) {
        const EquipList list(kind);
        int id = 1;
        while (id < list.Count() && list[id].price <= gems) ++id;
        if (id == list.Count()) continue;

        priceBefore = std::max(priceBefore, list[id - 1].price);
        // The strict comparison keeps the earlier kind on a tie. The assignment resets priceBefore
        // to 0, which is why the running maximum is kept apart and stored at the end.
        if (!next || list[id].price < next->price) next = {kind, id, list[id].price};
    }
    if (next) next->priceBefore = priceBefore;
    return next;
}

}  // namespace game
