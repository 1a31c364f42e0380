/*
 * Reads the weapon catalogue and makes each row a template from which that weapon can be built
 * later. DefineWeapons keeps the stats in the pool's list, and WeaponTemplate binds them to a
 * picture in a function that calls BuildWeapon. That adds the sprite, the swing trail, the loose
 * body and, except on shields, the pickup trigger. Sprites::instance must have its weapon and
 * armour lists filled before this runs.
 */
#include "content/fighters/Weapons.h"

#include "game/core/data/Sprites.h"
#include "game/fighters/WeaponAbility.h"
#include "game/fighters/rig/Figure.h"
#include "game/fighters/rig/SwingTrail.h"

namespace content {
namespace {

constexpr BodyDefinition kLooseWeapon{
    .gravityScale = 3, .angularDrag = 0.6f, .material = {.friction = 0.7f, .bounce = 0.35f}};
constexpr Vec2 kPickupSize{4, 3};
constexpr float kThickness = 0.3f;
// A picture reaches a little past the weapon, for its glow.
constexpr float kSolidShare = 0.88f;
constexpr float kTrailWidth = 1.7f;

// Name, type, power and range are expected in each row. Price, defence, chance and time count as 0
// when a row leaves them out.
WeaponStats ReadStats(const Data& row) {
    WeaponStats stats{.equipName = row["name"].Text(),
                      .equipType = row["type"].Text(),
                      .price = row.IntOr("price", 0),
                      .attackPower = row["power"].Int(),
                      .defencePower = row.IntOr("defence", 0),
                      .attackRangeWidth = row["range"].At(0).Int(),
                      .attackRangeHeight = row["range"].At(1).Int(),
                      .chance = row.FloatOr("chance", 0),
                      .time = row.FloatOr("time", 0)};
    // Without this key the effect keeps the default of WeaponStats.
    if (const Data* effect = row.Find("effect")) {
        stats.kindOfSpecialEffect = effect->OneOf<ZoneKind>(
            {{"none", ZoneKind::Plain}, {"shock", ZoneKind::Shock}, {"lightning", ZoneKind::Lightning}});
    }
    return stats;
}

// A thin slab along the picture's longer side, so that it comes to rest lying down.
void BuildLooseBody(WeaponAbility& weapon, Rect bounds) {
    // A picture of 5 by 1 units gives a size of 4.4 by 0.88, and so a slab of 4.4 by 0.3. A square
    // picture counts as upright, since the test below asks for strictly wider.
    const Vec2 size = bounds.Size() * kSolidShare;
    weapon.rb = &weapon.Object().Add<Rigidbody>(kLooseWeapon);
    weapon.col =
        &AddSolid<BoxCollider>(weapon.Object(), size.x > size.y ? Vec2{size.x, kThickness} : Vec2{kThickness, size.y});
    // The slab follows the picture's centre along its length only. Across its length it stays on
    // the object's origin.
    weapon.col->offset = size.x > size.y ? Vec2{bounds.Centre().x, 0} : Vec2{0, bounds.Centre().y};
    // Body and collider start off, so a new weapon neither falls nor collides. Whatever lets it
    // drop must enable both.
    weapon.rb->SetEnabled(false);
    weapon.col->SetEnabled(false);
}

void BuildPickup(WeaponAbility& weapon, Vec2 centre) {
    GameObject& trigger = weapon.Object().AddChild("WeaponTouchCol", centre);
    trigger.Add<WeaponTouchCol>().SCRT_WeaponAbility = &weapon;
    weapon.COL_WeaponTouchCol = &AddTrigger<BoxCollider>(trigger, kPickupSize, Layers::Pickups);
    weapon.COL_WeaponTouchCol->SetEnabled(false);
}

void BuildWeapon(GameObject& object, const WeaponStats& stats, const Sprite* picture) {
    // Without a picture, a square about the origin takes its place, so the body and the pickup
    // still get a size.
    const Rect drawn = picture ? picture->bounds : Rect::Around({}, {kArtUnitsPerWorldUnit, kArtUnitsPerWorldUnit});
    const Rect bounds{drawn.min / kArtUnitsPerWorldUnit, drawn.max / kArtUnitsPerWorldUnit};

    auto& weapon = object.Add<WeaponAbility>(stats);
    weapon.sr = &AddSprite(object, picture, SortingLayers::Enemy, FigureOrder::kWeapon);
    weapon.trailr = &object.Add<SwingTrail>();
    weapon.trailr->sortingOrder = FigureOrder::kSwing;
    // Taken from the picture's right edge in art units, not from the bounds in world units that
    // the body uses.
    weapon.trailr->reach = drawn.max.x;
    weapon.trailr->widthMultiplier = kTrailWidth;
    BuildLooseBody(weapon, bounds);
    // A shield gets no trigger, so COL_WeaponTouchCol is not set for it here.
    if (!stats.IsShield()) BuildPickup(weapon, bounds.Centre());
}

Template WeaponTemplate(const WeaponStats& stats, const Sprite* picture) {
    // The function holds its own copy of the stats, so it does not depend on the list they came
    // from. The picture is held by pointer and must outlive the template.
    return {stats.equipName, [stats, picture](GameObject& object) { BuildWeapon(object, stats, picture); }};
}

}  // namespace

void DefineWeapons(Pool& pool) {
    const Data& catalogue = Assets::Table("tuning/weapons.toml");
    const Sprites& sprites = *Sprites::instance;
    for (int id = 0; id < kWeaponCount; ++id) {
        // The reference serves only this round of the loop, since a growing list may move its
        // elements.
        const WeaponStats& stats = pool.SCRT_WeaponAbilityList.emplace_back(ReadStats(catalogue["weapons"].At(id)));
        // The fist is only an icon: whoever holds "No Weapon" holds nothing.
        pool.WeaponPrefabList.push_back(WeaponTemplate(stats, id == 0 ? nullptr : sprites.weaponSpriteList[id]));
    }
    // The shield's stats go into its template alone and are not added to the pool's list of stats.
    pool.ArmorPrefabList.push_back(WeaponTemplate(ReadStats(catalogue["shields"].At(0)), sprites.armorSpriteList[0]));
}

}  // namespace content
