/*
 * Builds equipment that is loose in the world: thrown weapons, broken pieces and gear that lies
 * about. The first two are registered with the pool as templates, while BuildDropedEquip works at
 * once on the object it is given.
 */
#include "content/fighters/Gear.h"

#include "content/attacks/AttackParts.h"
#include "game/fighters/BrokenEquip.h"
#include "game/fighters/DropedEquip.h"
#include "game/fighters/ThrowingWeapon2.h"
#include "game/fighters/ThrowingWeapon3.h"

namespace content {
namespace {

// About a weapon's head, where it hits.
constexpr float kThrownRadius = 2;
constexpr float kWhirlSize = 0.75f;
// Shared by broken pieces and dropped gear, which fall at three times the normal gravity.
constexpr BodyDefinition kDebris{
    .gravityScale = 3, .angularDrag = 0.5f, .material = {.friction = 0.6f, .bounce = 0.3f}};

// Weapon has to offer the members that are set here; a type without them does not compile.
template <class Weapon>
void BuildThrownWeapon(GameObject& object, WeaponFamily family) {
    auto& weapon = AddShot<Weapon>(object, kThrownRadius, Layers::HeroAttacks, Tags::AttackZone);
    // Relies on AddShot having put a collider on the object, so it cannot move above that call.
    weapon.col = object.Get<Collider>();
    weapon.SCRT_AttackInfo->kindOfWeapon = family;
    weapon.IMG_Weapon = &AddSprite(object.AddChild("Picture"), nullptr, SortingLayers::Shots, 2);

    GameObject& whirl = AddPicture(object, "Whirl", "thrown/whirl", 1);
    whirl.SetLocalScale(kWhirlSize);
    AddTrail(object, "gold", 1.8f, 0.09f);
    AddParticles(object, "wake-gold");
}

void BuildBrokenEquip(GameObject& object) {
    auto& piece = object.Add<BrokenEquip>();
    piece.rb = &object.Add<Rigidbody>(kDebris);
    piece.col = &AddSolid<BoxCollider>(object, Vec2{1, 0.5f});
    // Without a picture a piece shows nothing until its sprite is set.
    piece.sr = &AddSprite(object, nullptr, SortingLayers::Player, 1);
}

}  // namespace

void BuildDropedEquip(GameObject& object, const Sprite* picture) {
    auto& equip = object.Add<DropedEquip>();
    equip.rb = &object.Add<Rigidbody>(kDebris);
    AddSolid<CircleCollider>(object, 0.5f);
    // The picture is a child, so it can be turned without turning the body and its collider.
    GameObject& shown = object.AddChild("Picture");
    equip.TF_SPR = &shown;
    equip.sr = &AddSprite(shown, picture, SortingLayers::Player, 1);
}

void DefineThrownGear(Pool& pool) {
    pool.Define(Kind::ThrowingWeapon2, 3, {"ThrowingWeapon2", [](GameObject& o) {
                                               BuildThrownWeapon<ThrowingWeapon2>(o, WeaponFamily::Hammer);
                                           }});
    pool.Define(Kind::ThrowingWeapon3, 3,
                {"ThrowingWeapon3", [](GameObject& o) { BuildThrownWeapon<ThrowingWeapon3>(o, WeaponFamily::Axe); }});
    pool.Define(Kind::BrokenEquip, 10, {"BrokenEquip", BuildBrokenEquip});
}

}  // namespace content
