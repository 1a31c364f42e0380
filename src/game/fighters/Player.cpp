/*
 * Sets the hero up for a game and then carries out one command in each physics step while he
 * lives. Touches leave the command in kindOfMotion; IE_Update takes it out, Obey acts on it, and
 * the walls are checked after that. A leap takes two steps: the first switches his hit box off and
 * leaves a follow-up command, the second moves him. Steps without a command watch the floor, where
 * currentOnTheFloorFlag remembers whether his landing has been dealt with.
 */
#include "game/fighters/Player.h"

#include "game/core/AllObjectsInfo.h"
#include "game/core/GM.h"
#include "game/core/Impacts.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AllEquipInfo.h"
#include "game/core/data/AnimClips.h"
#include "game/core/data/Sprites.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/rig/Cloak.h"
#include "game/fighters/rig/Figure.h"
#include "game/screens/ChargingGageController.h"
#include "game/services/AnalyticsManager.h"

namespace game {
namespace {

constexpr Vec2 kDropPoint{0, 14};
constexpr Vec2 kDropVelocity{0, -120};
constexpr float kLeapInvincibility = 0.04f;
// A touch means his chest, not his feet.
constexpr float kFeetBelowTouch = 2;
constexpr float kFeetBelowTarget = 2.7f;
/// A floating staff holder has no floor to brake him, so the air does: a knockback dies out within about a second.
constexpr float kFloatingDrag = 3;

}  // namespace

void Player::Init() {
    ResetBody();
    kindOfMotion = Motion::None;
    hp = maxHP;
    defenseType = Defense::Normal;
    FaceRight(true);
    rb->SetMaterial(kNormalGrip);
    TakeWeapon(Saved::selectedWeaponID.Get());
    PutOnArmour();
    ChargingGageController::instance->Init();
    AnalyticsManager::instance->kindOfCharacter = GetKindOfWeaponNumber();
    at->Play(Kolvarin::Idle, 0);
    StartRoutine(IE_Update());

    GM::instance->playerIsActive = true;
    tf->SetPosition(kDropPoint);
    rb->SetVelocity(kDropVelocity);
}

void Player::TakeWeapon(int weaponID) {
    grabingWeaponID = weaponID;
    EquipGetOrDrop(weaponID == 0 ? Equipping::Nothing : Equipping::Weapon, weaponID);
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
    // Zero gravity marks a fighter who floats. The drag is written for other weapons too, so that
    // it does not stay with him when he gives up the staff.
    rb->SetDrag(rb->GravityScale() == 0 ? kFloatingDrag : 0);
    InitSpecialMotions();
    SR_Helm->sortingOrder =
        GetKindOfWeaponNumber() == WeaponFamily::Bow ? FigureOrder::kHelmOverBow : FigureOrder::kHelm;
}

void Player::InitSpecialMotions() {
    const AnimClips& clips = *AnimClips::instance;
    const WeaponFamily family = GetKindOfWeaponNumber();
    // These three families play this state as their charged swipe. For the others the slot keeps
    // the clip it had.
    if (family == WeaponFamily::Sword) at->SetClip(Kolvarin::SpecialMotionZero, clips.specialAttack[13]);
    if (family == WeaponFamily::Spear) at->SetClip(Kolvarin::SpecialMotionZero, clips.specialAttack[12]);
    if (family == WeaponFamily::Bow) at->SetClip(Kolvarin::SpecialMotionZero, clips.specialAttack[6]);
    at->SetClip(Kolvarin::Guard, clips.guard[1]);
}

void Player::PutOnArmour() {
    const int helm = Saved::selectedHelmID.Get();
    const int bracers = Saved::selectedBracersID.Get();
    const int boots = Saved::selectedBootsID.Get();

    SR_Helm->sprite = Sprites::instance->helmSpriteList[helm];
    // Id 0 means no helm: its entry is still read from the lists, but the picture is made
    // transparent.
    SR_Helm->color = kBlack.WithAlpha(helm == 0 ? 0 : 1);
    SR_Bracers->sprite = Sprites::instance->bracersSpriteList[bracers];
    SR_Boots->sprite = Sprites::instance->bootsSpriteList[boots];
    SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo[Saved::selectedCloakID.Get()].c);

    const AllEquipInfo& equip = *AllEquipInfo::instance;
    defenceHpList = {static_cast<float>(equip.helmList[helm].defencePower),
                     static_cast<float>(equip.bracersList[bracers].defencePower),
                     static_cast<float>(equip.bootsList[boots].defencePower)};
}

Routine Player::IE_Update() {
    // Lets Init finish first, so that the first look at the floor finds him at the drop point.
    co_await NextStep;
    while (IsAlive()) {
        // The command is cleared before it is obeyed. Cleared afterwards, it would wipe out the
        // second step that a leap leaves here.
        Obey(std::exchange(kindOfMotion, Motion::None));
        CheckTheWall();
        co_await NextStep;
    }
}

void Player::Obey(Motion motion) {
    const TouchEvent& touch = *TouchEvent::instance;
    switch (motion) {
        case Motion::None: WatchTheFloor(); break;
        case Motion::Leap:
        case Motion::Strike:
            kindOfMotion = motion == Motion::Leap ? Motion::Leaping : Motion::Striking;
            RestartRoutine(CO_ZorrinInvincibility, IE_ZorrinInvincibility());
            break;
        case Motion::Cast:
            LookAtTheTarget(touch.releaseWorldPos);
            Attack();
            break;
        case Motion::Swipe:
            if (Calc::IsVisibleCharacterOnScreen(Position(), 2)) SwipeAttack();
            break;
        case Motion::Leaping: PlayerMoveToThePosition(touch.releaseWorldPos); break;
        case Motion::Striking:
            StandUpTheEnemyFront(AllObjectsInfo::enemy[touch.currentEnemyNumber]);
            Attack();
            break;
    }
}

void Player::WatchTheFloor() {
    if (!IsOnTheFloor()) {
        // The jump is played once on leaving the floor, and again if his clip has gone back to
        // idle in the air.
        if (!currentOnTheFloorFlag && !at->IsIn(Kolvarin::Idle)) return;
        currentOnTheFloorFlag = false;
        if (!attackingNow) at->Play(Kolvarin::Jumping, 0);
        return;
    }
    if (currentOnTheFloorFlag) return;
    // The specials of the melee weapons may skim the floor; the landing waits for their end.
    if (at->IsIn(Kolvarin::SpecialMotionZero) && GetKindOfWeaponNumber() <= WeaponFamily::Hammer) return;

    rb->SetMaterial(kNormalGrip);
    currentOnTheFloorFlag = true;
    // A blow in progress keeps its clip and its speed; the landing effect below comes either way.
    if (!attackingNow) {
        PutOnTheFloor();
        rb->SetVelocityY(0);
        at->Play(Kolvarin::Landing, 0);
    }
    Impacts::Landing(Position().x);
}

void Player::PlayerMoveToThePosition(Vec2 touched) {
    BodyTrailSwtich(kDashTrail);
    rb->SetVelocity({});
    // He turns before he is moved: afterwards his x equals the touched x, and LookAtTheTarget
    // would leave his facing as it was.
    LookAtTheTarget(touched);
    tf->SetPosition(touched - Vec2{0, kFeetBelowTouch});
    at->Play(Kolvarin::Dash, 0);
    attackingNow = false;
}

void Player::StandUpTheEnemyFront(const Enemy& enemy) {
    BodyTrailSwtich(kDashTrail);
    rb->SetVelocity({});
    if (GetKindOfWeaponNumber() != WeaponFamily::Staff) at->Play(Kolvarin::Dash, 0);
    LookAtTheTarget(enemy.pos);

    // The side of the enemy on which he stands: 1 is to the right, -1 to the left or at the same
    // x.
    const float side = enemy.pos.x < Position().x ? 1.f : -1.f;
    // Measured to the enemy's near edge. From x 0, with an enemy level with him at 10, a hit size
    // of 1 and a range of 3, the edge is 9 away, so he is put at 10 - 4 = 6. Within reach he keeps
    // his x, but his height is still matched to the enemy.
    const bool inReach = Distance(Position(), enemy.pos + Vec2{side * enemy.hitSize, 0}) < attackRange.x;
    const float x = inReach ? Position().x : enemy.pos.x + side * (attackRange.x + enemy.hitSize);
    tf->SetPosition({x, enemy.pos.y - kFeetBelowTarget});
}

void Player::LookAtTheTarget(Vec2 target) {
    if (target.x != Position().x) FaceRight(target.x > Position().x);
}

Routine Player::IE_ZorrinInvincibility() {
    COL_HitBox->SetEnabled(false);
    co_await WaitForSeconds(kLeapInvincibility);
    // If he died during the wait, the hit box stays off.
    COL_HitBox->SetEnabled(IsAlive());
}

}  // namespace game
