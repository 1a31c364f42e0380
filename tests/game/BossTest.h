#pragma once

#include "AttackTest.h"
#include "game/bosses/Boss.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/HiddenLevelController.h"

namespace game {

/// Fights on the hidden stage. Write the save, then `Meet` the boss.
class BossTest : public AttackTest {
protected:
    void SetUp() override {}

    /// Starts the stage (100 to 103, or 200), and runs until its boss is on the field.
    Boss& Meet(int stage, int cloaks = 0) {
        Saved::currentUnlockedCloakNumber.Set(cloaks);
        PlayBoss(stage);
        return AwaitBoss();
    }

    /// Armed as a player would be who has won this many cloaks.
    static void ArmTheHeroFor(int cloaks) {
        Saved::currentUnlockedWeaponNumber.Set(kWeaponCount - 1);
        Saved::selectedWeaponID.Set(1 + 6 * (cloaks * 5 / 6));
    }

    Boss& AwaitBoss() {
        if (!WaitUntil([] { return !Calc::IsEmptyField(); })) throw std::runtime_error("no boss came");
        return *AllLive<Boss>().at(0);
    }

    void WaitOutTheIntro(const Boss& boss) {
        ASSERT_TRUE(WaitUntil([&] { return boss.defenseType == Defense::Normal; }));
    }

    /// Returns the hit points that it cost him.
    static float Hit(Humanoid& fighter, int power, WeaponFamily weapon = WeaponFamily::Sword) {
        AttackInfo attack;
        attack.power = power;
        attack.kindOfWeapon = weapon;
        const float before = fighter.hp;
        if (&fighter == &Hero()) {
            Hero().Damaged(attack);
        } else {
            static_cast<TypeOfEnemy&>(fighter).Damaged(attack);
        }
        return before - fighter.hp;
    }

    static void Kill(Humanoid& fighter) {
        fighter.defenseType = Defense::Normal;
        fighter.hp = 1;
        Hit(fighter, 10);
    }

    /// Taps at the boss, or toward him while he is out of view, and tells whether he fell in time.
    bool FightByTapping(const Boss& boss, double limit = 240) {
        constexpr double kBetweenTaps = 0.25;
        const Vec2 view = Cam::instance->screenSize;
        for (double spent = 0; spent < limit && boss.IsAlive(); spent += kBetweenTaps) {
            const Vec2 chest = boss.Position() + Vec2{0, 2};
            TapWorld({std::clamp(chest.x, Cam::X() - view.x + 1, Cam::X() + view.x - 1), std::min(chest.y, 15.f)});
            Wait(kBetweenTaps);
        }
        return !boss.IsAlive();
    }

    /// Closes whatever popup a win shows, and tells whether the title came back.
    bool ReturnsToTheTitle() {
        const auto isBack = [this] {
            if (CanPress("NewEquipmentClose")) Press("NewEquipmentClose");
            // A gem boss's prize waits to be taken.
            if (CanPress("GemPopupTake")) Press("GemPopupTake");
            return drive::CurrentState() == drive::State::Title;
        };
        return WaitUntil(isBack, 20);
    }
};

}  // namespace game
