#include "drive/bot/Sight.h"

#include <algorithm>

#include "engine/draw/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Interface.h"
#include "game/core/Pool.h"
#include "game/enemies/TypeOfEnemy.h"
#include "game/fighters/WeaponAbility.h"
#include "game/fighters/rig/FighterStates.h"
#include "game/screens/ChargingGageController.h"

namespace drive {

using namespace game;

namespace {

constexpr Vec2 kChest{0, 2};
constexpr int kFirstStrongEnemy = 10;
constexpr float kFaintestWarning = 0.05f;
constexpr Color kGlowYellow{1, 1, 0};
// A glance further back than this tells nothing of how things move now.
constexpr double kLongestRemembered = 1;
// Twice as fast as the brawlers' dash, the fastest thing on the stage, a thing was not seen moving: it is another
// one, or it vanished and came back (a pooled shot fired anew, a mage who teleports).
constexpr float kFastestFollowed = 400;

// The sword's special ends in a dash, a leap begins with one, and a strike's dash gives way to the blow at once.
constexpr Kolvarin::State kBlows[] = {Kolvarin::FrontPunchR, Kolvarin::FrontPunchL,       Kolvarin::FrontKickR,
                                      Kolvarin::FrontKickL,  Kolvarin::WeaponAttackFirst, Kolvarin::WeaponAttackSecond,
                                      Kolvarin::SwipeAttack, Kolvarin::Throwing,          Kolvarin::SpecialMotionZero,
                                      Kolvarin::Dash};

/// One glance, beside the one before it: how each thing seen has moved since.
class Motion {
public:
    Motion(const std::unordered_map<const void*, Vec2>& before, double seconds) : before_(before), seconds_(seconds) {}

    Vec2 Of(const void* thing, Vec2 position) {
        now_[thing] = position;
        const auto then = before_.find(thing);
        if (seconds_ <= 0 || seconds_ > kLongestRemembered || then == before_.end()) return {};
        const Vec2 velocity = (position - then->second) / static_cast<float>(seconds_);
        return velocity.Length() > kFastestFollowed ? Vec2{} : velocity;
    }

    std::unordered_map<const void*, Vec2> Seen() && { return std::move(now_); }

private:
    const std::unordered_map<const void*, Vec2>& before_;
    std::unordered_map<const void*, Vec2> now_;
    double seconds_;
};

Rect AreaOf(const Collider& collider) {
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    const Vec2 size = box ? box->size : Vec2{2, 2} * static_cast<const CircleCollider&>(collider).radius;
    return collider.tf->WorldMatrix().Bounds(Rect::Around(collider.offset, size));
}

/// What is on the stage is seen as a whole: a blow moves with the fighter who strikes it, a warning with what it
/// warns of.
struct Thing {
    const GameObject& whole;
    Vec2 velocity;
};

void NoticeDanger(Sight& sight, const Thing& thing, Rect area) {
    if (sight.view.Overlaps(area)) sight.dangers.push_back({area, thing.velocity});
}

void NoticeCollider(Sight& sight, Motion& motion, const Thing& thing, const Collider& collider) {
    const GameObject& object = collider.Object();
    if (object.layer == Layers::EnemyAttacks) return NoticeDanger(sight, thing, AreaOf(collider));
    if ((object.layer != Layers::Pickups && object.layer != Layers::Gems) || !sight.view.Contains(object.Position()))
        return;

    const auto* weapon = object.GetInParents<WeaponAbility>();
    const WeaponAbility* held = Player::instance->SCRT_WeaponAbility;
    if (weapon && (!weapon->CanBeTaken() || (held && held->attackPower >= weapon->attackPower))) return;
    sight.prizes.push_back({object.Position(), motion.Of(&object, object.Position())});
}

bool IsHerosOwn(const GameObject& object) {
    const auto* attack = object.GetInParents<AttackInfo>();
    return attack && attack->tf->layer == Layers::HeroAttacks;
}

void NoticeAllUnder(Sight& sight, Motion& motion, const Thing& thing, const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (const auto* collider = dynamic_cast<const Collider*>(component.get()))
            NoticeCollider(sight, motion, thing, *collider);
        const auto* picture = dynamic_cast<const SpriteRenderer*>(component.get());
        if (picture && picture->sortingLayer == SortingLayers::Warnings && picture->sprite &&
            picture->ShownColor().a > kFaintestWarning && !IsHerosOwn(object)) {
            NoticeDanger(sight, thing, picture->Bounds());
        }
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) NoticeAllUnder(sight, motion, thing, *child);
    }
}

void NoticeAll(Sight& sight, Motion& motion) {
    for (const auto& whole : Pool::instance->Object().Children()) {
        if (!whole->ActiveSelf()) continue;
        const Thing thing{*whole, motion.Of(whole.get(), whole->Position())};
        NoticeAllUnder(sight, motion, thing, *whole);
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

Sight Eyes::Look() {
    const double now = engine::Time::RealNow();
    Motion motion(seen_, lastGlance_ < 0 ? 0 : now - lastGlance_);
    const Player& hero = *Player::instance;
    const float charge = ChargeShown();
    const Vec2 chest = hero.Position() + kChest;
    Sight sight{.reaction = reaction_,
                .view = Camera::instance->View(),
                .hero = {chest, motion.Of(Player::instance, chest)},
                .reach = hero.attackRange,
                .family = hero.GetKindOfWeaponNumber(),
                .charge = charge,
                .charged = LooksCharged(hero, charge),
                .trapLaid = TrapLaid(Camera::instance->View())};

    for (int slot = 0; slot < AllObjectsInfo::ArrayLength; ++slot) {
        const Enemy& record = AllObjectsInfo::enemy[slot];
        if (!record.IsAlive() || !sight.view.Contains(record.pos)) continue;
        const EnemySelecter& enemy = *AllObjectsInfo::SCRT_EnemyList[slot];
        sight.foes.push_back(
            {{record.pos, motion.Of(&record, record.pos)}, slot, enemy.enemyNumber >= kFirstStrongEnemy});
    }
    NoticeAll(sight, motion);
    seen_ = std::move(motion).Seen();
    lastGlance_ = now;
    return sight;
}

void Eyes::SawTheHeroLeap() {
    seen_.erase(Player::instance);
}

bool HeroInABlow() {
    const FighterAnimator& pose = *Player::instance->at;
    if (std::ranges::none_of(kBlows, [&](Kolvarin::State blow) { return pose.IsIn(blow); })) return false;
    // The last key of a blow's clip is his stance, which the pose eases back to once the blow is done.
    const auto& keys = pose.Clip().keys;
    const float backToHisStance = keys.size() > 1 ? keys[keys.size() - 2].time : 1;
    return pose.NormalizedTime() < backToHisStance;
}

}  // namespace drive
