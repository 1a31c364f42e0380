/*
 * Turns the event rows of fighter clips into functions while the clips are being read, and runs
 * those functions when an animator fires them. Resolve looks the name up in two tables: one holds
 * finished calls, the other holds makers that parse the argument and return a call with the values
 * inside it. A malformed argument therefore fails at reading and not in the middle of a fight.
 * When a call runs, the pointers in TriggerForAnim decide whether the hero, an enemy or their
 * shared base answers.
 */
#include "game/fighters/TriggerForAnim.h"

#include <charconv>
#include <map>

#include "game/core/Audio.h"
#include "game/enemies/TypeOfEnemy.h"
#include "game/fighters/MechOrb.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

using Call = std::function<void(TriggerForAnim&)>;

constexpr int kSwipePowerDivisor = 3;

/// The argument of an event, which is read only by the events that have one.
struct Argument {
    // ReadFighterClips keeps the rows in a local list that is gone once the clips are made. A call
    // must therefore copy what it needs, and hold neither this reference nor a view of the row's
    // text.
    const Data& row;
    std::size_t index;

    const Data& Value() const { return row.At(index); }

    /// Of a text such as "BoxCol,10,5".
    std::string_view Field(int number) const {
        // For field 2 of "BoxCol,10,5" the loop cuts "BoxCol," and then "10,", which leaves "5".
        // Field 0 never fails: it is the whole text if there is no comma, and empty if the text
        // is.
        std::string_view rest = Value().Text();
        for (; number > 0; --number) {
            if (rest.find(',') == rest.npos) Value().Fail("has too few fields");
            rest.remove_prefix(rest.find(',') + 1);
        }
        return rest.substr(0, rest.find(','));
    }

    float Number(int number) const {
        const std::string_view field = Field(number);
        float value = 0;
        const auto [end, error] = std::from_chars(field.begin(), field.end(), value);
        // The number must fill the whole field. "10x", an empty field, a leading space and a
        // leading plus sign all fail, since from_chars skips none of them.
        if (error != std::errc{} || end != field.end()) Value().Fail("has a field that is not a number");
        return value;
    }

    Zone ZoneField() const {
        // The whole field is compared, so "CircleColSize1" is not mistaken for "CircleCol".
        if (Field(0) == "BoxCol") return Zone::BoxCol;
        if (Field(0) == "CircleCol") return Zone::CircleCol;
        if (Field(0) == "CircleColSize1") return Zone::CircleColSize1;
        if (Field(0) == "CircleColForMechShieldSpinAttack") return Zone::CircleColForMechShieldSpinAttack;
        Value().Fail("does not begin with the name of a collider");
    }
};

/// Calls a method on the owner if he is of the method's class, and does nothing otherwise.
template <class Owner, class... Parameters, class... Values>
Call On(void (Owner::*method)(Parameters...), Values... values) {
    // Owner is deduced as the class that declares the method, not the one written before the "::".
    // Were a method named through Player but declared in Humanoid, the call would go to `body` and
    // so run for enemies too. The values are copied into the call when the clip is read.
    return [=](TriggerForAnim& to) {
        Owner* owner = nullptr;
        if constexpr (std::is_same_v<Owner, Player>) {
            owner = to.SCRT_Player;
        } else if constexpr (std::is_same_v<Owner, TypeOfEnemy>) {
            owner = to.SCRT_Enemy;
        } else {
            owner = to.body;
        }
        if (owner) (owner->*method)(values...);
    };
}

Call Either(Call forHero, Call forEnemy) {
    // Whoever has no SCRT_Player takes the enemy's side, where a call made by On still does
    // nothing if SCRT_Enemy is null.
    return [=](TriggerForAnim& to) { to.SCRT_Player ? forHero(to) : forEnemy(to); };
}

// A zone only ever opens during an attack: once a hit or a stun has ended that, the same event closes it.
Call AttackZoneColOn(const Argument& text) {
    if (text.Field(0).empty()) return On(&Humanoid::AttackZoneColOff);
    // The zone and the force are parsed once, at reading; the attack's state, power and facing are
    // asked each time the event fires.
    return [zone = text.ZoneField(), force = Vec2{text.Number(1), text.Number(2)}](TriggerForAnim& to) {
        Humanoid& body = *to.body;
        if (!body.attackingNow) return body.AttackZoneColOff();
        // With a power of 30, a blow of the swipe attack carries 10. The attack info is set before
        // the collider opens, so the zone starts with the numbers of this blow.
        const int divisor = body.at->IsIn(Kolvarin::SwipeAttack) ? kSwipePowerDivisor : 1;
        body.SetAttackInfo(body.GetKindOfWeaponNumber(), body.AttackPower() / divisor, body.TowardFacing(force));
        body.AttackZoneColOn(zone);
    };
}

Call ShowAttackZone(const Argument& text) {
    return On(&Humanoid::ShowAttackZone, text.ZoneField(), text.Number(1), text.Number(2), text.Number(3));
}

// The two numbers are a velocity for the hero, but an angle and a speed for an enemy.
Call ChangeVelocityForAngle(const Argument& text) {
    return [first = text.Number(0), second = text.Number(1)](TriggerForAnim& to) {
        // Given "30,12", the hero moves 30 ahead and 12 up, while an enemy moves at speed 12 along
        // an angle of 30. Both results are then turned toward the side that the body faces.
        const Vec2 ahead = to.SCRT_Player ? Vec2{first, second} : Calc::AngleToVelocity(first) * second;
        to.body->rb->SetVelocity(to.body->TowardFacing(ahead));
    };
}

Call ChangeCharacterGravity(const Argument& scale) {
    return [scale = scale.Value().Float()](TriggerForAnim& to) { to.body->rb->SetGravityScale(scale); };
}

Call PlaySound(const Argument& number) {
    const int sound = number.Value().Int();
    // The cast to Sfx below checks nothing, so the range is tested here. The last valid number is
    // kSfxCount - 1.
    if (sound < 0 || sound >= kSfxCount) number.Value().Fail("is not the number of a sound");
    return [sound](TriggerForAnim&) { Audio::Play(Sfx{sound}); };
}

// These two are the hero's, whoever's clip carries them. The end of the sword's dash lets its ball fly.
Call SpecialSwipeAttack(const Argument& text) {
    // Another text is no error: it becomes a call that does nothing. The hero is looked up when
    // the event fires, not when the clip is read.
    if (text.Value().Text() != "SwipeAttackAndEnergyBall") return [](TriggerForAnim&) {};
    return [](TriggerForAnim&) { Player::instance->ShootEnergyBallForChargingAttack(); };
}

Call MotionOfMechOrbSkill(const Argument& text) {
    if (text.Value().Text() != "ShowSkillOne") return [](TriggerForAnim&) {};
    return [](TriggerForAnim&) { Player::instance->SCRT_MechOrb->ShowSkill_One(); };
}

void ChangeVelocityForSwipeAttack(TriggerForAnim& to) {
    // The hero's stored velocity is used as it stands, without TowardFacing, and is read when the
    // event fires. An enemy playing the same clip keeps his own velocity.
    if (to.SCRT_Player) to.body->rb->SetVelocity(to.SCRT_Player->velocityForSwipeAttack);
}

const std::map<std::string_view, Call>& PlainEvents() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The keys are views of literals, which live as long.
    static const std::map<std::string_view, Call> events{
        {"AttackingNowOFF", [](TriggerForAnim& to) { to.body->attackingNow = false; }},
        {"StopVelocity", [](TriggerForAnim& to) { to.body->rb->SetVelocity({}); }},
        {"DashMotion", [](TriggerForAnim& to) { to.body->at->Play(Kolvarin::Dash, 0); }},
        {"RunningSpeed", On(&Humanoid::RunningSpeed)},
        {"HideAttackZone", On(&Humanoid::HideAttackZone)},
        {"Attack", Either(On(&Player::Attack), On(&TypeOfEnemy::Attack))},
        {"ChangeVelocityForSwipeAttack", ChangeVelocityForSwipeAttack},
        {"LoockAtTheTarget", On(&TypeOfEnemy::LookAtThePlayer)},
        {"LookingTowardsVelocity", On(&TypeOfEnemy::LookingTowardsVelocity)},
        {"GroundHittedCrackEffect", On(&TypeOfEnemy::GroundHittedEffect)},
        {"ShootHommingMagic1", On(&TypeOfEnemy::ShootHommingMagic1)},
        {"ShootThrowingSpear", On(&TypeOfEnemy::ShootThrowingSpear)},
        {"GorillaSpinAttack", On(&TypeOfEnemy::GorillaSpinAttack)},
        {"SpinAttackForHighSpearBoss", On(&TypeOfEnemy::SpecialSpinAttack)},
        {"VelocityForMechShieldSpinAttack", On(&TypeOfEnemy::VelocityForMechShieldSpinAttack)},
        {"EnergyBlastGenerator", On(&TypeOfEnemy::EnergyBlastGenerator)},
        {"ShootArrow2", On(&TypeOfEnemy::ShootArrow2)},
        {"ShootMagic3", On(&TypeOfEnemy::ShootMagic3)},
        {"JumpingGroundAttack", On(&TypeOfEnemy::JumpingGroundAttack)},
    };
    return events;
}

const std::map<std::string_view, Call (*)(const Argument&)>& EventsWithArgument() {
    using A = const Argument&;
    // These entries are makers, run once per row at reading. They are plain function pointers, so
    // a lambda here cannot capture; what it needs must come through the argument.
    static const std::map<std::string_view, Call (*)(A)> events{
        {"AttackZoneColOn", AttackZoneColOn},
        {"ShowAttackZone", ShowAttackZone},
        {"ChangeAttackZone", ShowAttackZone},
        {"ChangeVelocityForAngle", ChangeVelocityForAngle},
        {"ChangeCharacterGravity", ChangeCharacterGravity},
        {"PlaySound", PlaySound},
        {"ShowCustomEffect", [](A kind) { return On(&Humanoid::ShowCustomEffect, kind.Value().Int()); }},
        {"BodyTrailSwtich", [](A width) { return On(&Humanoid::BodyTrailSwtich, width.Value().Float()); }},
        {"ChangeWeaponTrailShowingTime",
         [](A time) { return On(&Humanoid::ChangeWeaponTrailShowingTime, time.Value().Float()); }},
        {"Throwing",
         [](A kind) {
             // The number matters to the hero alone, yet it is parsed for both, so a row for an
             // enemy needs a valid one too.
             return Either(On(&Player::Throwing, kind.Value().Int(), false), On(&TypeOfEnemy::Throwing, false));
         }},
        {"ShootArrow1",
         [](A angle) {
             return Either(On(&Player::ShootArrow1, angle.Value().Int()),
                           On(&TypeOfEnemy::ShootArrow1, angle.Value().Int()));
         }},
        {"ShootMultipleArrow1",
         [](A angle) {
             return Either(On(&Player::ShootBowRapidShot, angle.Value().Int()),
                           On(&TypeOfEnemy::ShootMultipleArrow1, angle.Value().Int()));
         }},
        {"ShootHommingMagic3", [](A angle) { return On(&TypeOfEnemy::ShootHommingMagic3, angle.Value().Float()); }},
        {"DefenceAndAttack", [](A oneIn) { return On(&TypeOfEnemy::DefenceAndAttack, oneIn.Value().Int()); }},
        {"SpecialSwipeAttack", SpecialSwipeAttack},
        {"MotionOfMechOrbSkill", MotionOfMechOrbSkill},
    };
    return events;
}

Call CallOf(const Data& name, const Argument& argument) {
    // A plain event never looks at its argument, so its row may end after the name.
    if (PlainEvents().contains(name.Text())) return PlainEvents().at(name.Text());
    if (EventsWithArgument().contains(name.Text())) return EventsWithArgument().at(name.Text())(argument);
    name.Fail("is not the name of an event");
}

}  // namespace

std::function<void(Animator&)> TriggerForAnim::Resolve(const Data& row, std::size_t nameIndex) {
    // CallOf runs here, during Resolve, and its result is stored. The cast is unchecked: these
    // events may be put only on clips that a FighterAnimator plays, and its SCRT_TriggerForAnim
    // must be set before one fires.
    return [call = CallOf(row.At(nameIndex), {row, nameIndex + 1})](Animator& animator) {
        call(*static_cast<FighterAnimator&>(animator).SCRT_TriggerForAnim);
    };
}

}  // namespace game
