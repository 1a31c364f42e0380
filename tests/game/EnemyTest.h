#pragma once

#include "AttackTest.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"

namespace game {

/// Duels between an immortal hero and one enemy, on a stage that sends no waves.
class EnemyTest : public AttackTest {
protected:
    void SetUp() override {
        AttackTest::SetUp();
        Hero().immortal = true;
    }

    static void SetStage(int area, int stage) {
        AllAreasInfo::areaNumber = area;
        LevelController::instance->level = stage;
        if (area == 1) SkipTheAvoidLesson();
    }

    /// Sends an enemy in as a wave would, on a field of his own.
    static TypeOfEnemy& Meet(Kind kind, int value = 1, float xFromHero = 27) {
        ClearField();
        Generator::SpawnObj(kind, {Hero().Position().x + xFromHero, 3}, {value});
        return *AllObjectsInfo::SCRT_EnemyList[0]->Fighter();
    }

    static void MakeTireless(TypeOfEnemy& enemy) { enemy.hp = enemy.maxHP = AllObjectsInfo::enemy[0].hp = 1e6f; }

    /// Returns the hit points that it cost.
    static float Hit(TypeOfEnemy& enemy, int power, Vec2 force = {10, 5}) {
        const float before = enemy.hp;
        Hero().SetAttackInfo(WeaponFamily::Sword, power, force);
        enemy.Damaged(*Hero().SCRT_AttackInfo);
        return before - enemy.hp;
    }

    static bool Plays(const TypeOfEnemy& enemy, std::string_view clip) { return enemy.at->Clip().name == clip; }

    /// Plays as a restless player would, who strikes, leaps about and rests, until the condition holds.
    bool FightUntil(const std::function<bool()>& done) {
        for (int tap = 0; tap < kMostTaps; ++tap) {
            if (WaitUntil(done, player_.Float(0.1f, 1.5f))) return true;
            const Vec2 target = AllObjectsInfo::enemy[0].pos;
            const bool strikes = player_.Int(0, 2) == 0 && Calc::IsVisibleCharacterOnScreen(target, 1);
            const Vec2 pixel =
                PixelOf(strikes ? target : Vec2{Cam::X() + player_.Float(-18, 18), player_.Float(1, 13)});
            for (const auto event : {Input::Event::Press, Input::Event::Release}) {
                Touch(event, pixel);
                RunFrame();
                if (done()) return true;
            }
        }
        return false;
    }

private:
    static constexpr int kMostTaps = 500;

    RandomSource player_{7};
};

}  // namespace game
