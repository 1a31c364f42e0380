#include "drive/bot/Sight.h"

#include "engine/draw/Camera.h"
#include "engine/ui/Interface.h"
#include "game/core/Pool.h"
#include "game/enemies/TypeOfEnemy.h"
#include "game/fighters/WeaponAbility.h"
#include "game/screens/ChargingGageController.h"

namespace drive {

using namespace game;

namespace {

constexpr Vec2 kChest{0, 2};
constexpr int kFirstStrongEnemy = 10;
constexpr float kFaintestWarning = 0.05f;
constexpr Color kGlowYellow{1, 1, 0};

Vec2 VelocityOf(const GameObject& object) {
    const auto* body = object.GetInParents<Rigidbody>();
    return body ? body->Velocity() : Vec2{};
}

Rect AreaOf(const Collider& collider) {
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    const Vec2 size = box ? box->size : Vec2{2, 2} * static_cast<const CircleCollider&>(collider).radius;
    return collider.tf->WorldMatrix().Bounds(Rect::Around(collider.offset, size));
}

void NoticeDanger(Sight& sight, const GameObject& object, Rect area) {
    if (sight.view.Overlaps(area)) sight.dangers.push_back({area, VelocityOf(object)});
}

void NoticeCollider(Sight& sight, const Collider& collider) {
    const GameObject& object = collider.Object();
    if (object.layer == Layers::EnemyAttacks) return NoticeDanger(sight, object, AreaOf(collider));
    if ((object.layer != Layers::Pickups && object.layer != Layers::Gems) || !sight.view.Contains(object.Position()))
        return;

    const auto* weapon = object.GetInParents<WeaponAbility>();
    const WeaponAbility* held = Player::instance->SCRT_WeaponAbility;
    if (weapon && (!weapon->CanBeTaken() || (held && held->attackPower >= weapon->attackPower))) return;
    sight.prizes.push_back({object.Position(), VelocityOf(object)});
}

bool IsHerosOwn(const GameObject& object) {
    const auto* attack = object.GetInParents<AttackInfo>();
    return attack && attack->tf->layer == Layers::HeroAttacks;
}

void NoticeAllUnder(Sight& sight, const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (const auto* collider = dynamic_cast<const Collider*>(component.get())) NoticeCollider(sight, *collider);
        const auto* picture = dynamic_cast<const SpriteRenderer*>(component.get());
        if (picture && picture->sortingLayer == SortingLayers::Warnings && picture->sprite &&
            picture->ShownColor().a > kFaintestWarning && !IsHerosOwn(object)) {
            NoticeDanger(sight, object, picture->Bounds());
        }
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) NoticeAllUnder(sight, *child);
    }
}

// The gauge shows only while it holds some charge.
float ChargeShown() {
    const ChargingGageController& gauge = *ChargingGageController::instance;
    return gauge.TF_Gage->opacity > 0 ? gauge.IMG_Fill->FillAmount() : 0;
}

// The weapon blinks yellow and white while the gauge is full.
bool LooksCharged(const Player& hero, float charge) {
    const WeaponAbility* weapon = hero.SCRT_WeaponAbility;
    return charge >= 1 || (weapon && weapon->sr->color == kGlowYellow);
}

bool TrapLaid(const Rect& view) {
    const GameObject& trap = *Pool::instance->CopiesOf(Kind::ShockStunTrap).front().object;
    return trap.ActiveSelf() && view.Contains(trap.Position());
}

}  // namespace

Sight LookAtTheStage() {
    const Player& hero = *Player::instance;
    const float charge = ChargeShown();
    Sight sight{.view = Camera::instance->View(),
                .hero = {hero.Position() + kChest, hero.rb->Velocity()},
                .reach = hero.attackRange,
                .family = hero.GetKindOfWeaponNumber(),
                .charge = charge,
                .charged = LooksCharged(hero, charge),
                .trapLaid = TrapLaid(Camera::instance->View())};

    for (int slot = 0; slot < AllObjectsInfo::ArrayLength; ++slot) {
        const Enemy& record = AllObjectsInfo::enemy[slot];
        if (!record.IsAlive() || !sight.view.Contains(record.pos)) continue;
        const EnemySelecter& enemy = *AllObjectsInfo::SCRT_EnemyList[slot];
        sight.foes.push_back({{record.pos, VelocityOf(enemy.Object())}, slot, enemy.enemyNumber >= kFirstStrongEnemy});
    }
    NoticeAllUnder(sight, Pool::instance->Object());
    return sight;
}

}  // namespace drive
