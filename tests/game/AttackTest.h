#pragma once

#include "GameTest.h"
#include "game/core/Generator.h"
#include "game/core/LevelController.h"
#include "game/core/Pool.h"
#include "game/enemies/TypeOfEnemy.h"

namespace game {

/// The hero alone on the floor of an area that sends no waves, past the lesson in which hits do not hurt.
class AttackTest : public GameTest {
protected:
    static constexpr float kDummyHp = 10000;

    void SetUp() override { PlayAlone(); }

    /// A test that writes the save before the fight starts calls this itself.
    void PlayAlone() {
        PlayArea(2);
        Wait(3);
        LevelController::instance->StopAllRoutines();
        ClearField();
    }

    static Player& Hero() { return *Player::instance; }
    /// A point relative to the hero's feet.
    static Vec2 Near(float x, float y) { return Hero().Position() + Vec2{x, y}; }

    static void ClearField() {
        Pool::instance->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }

    /// An enemy who stands still and takes whatever comes.
    static TypeOfEnemy& Dummy(float xFromHero) {
        const int slot = *AllObjectsInfo::FindEmptyEnemyArrayNumber();
        Generator::SpawnObj(Kind::Enemy0, Near(xFromHero, 0));
        TypeOfEnemy& dummy = *AllObjectsInfo::SCRT_EnemyList[slot]->Fighter();
        dummy.StopAllRoutines();
        dummy.tf->SetPosition(Near(xFromHero, 0));
        dummy.rb->SetVelocity({});
        dummy.hp = AllObjectsInfo::enemy[slot].hp = kDummyHp;
        AllObjectsInfo::enemy[slot].pos = Near(xFromHero, 2);
        return dummy;
    }

    static float DamageTo(const TypeOfEnemy& dummy) { return kDummyHp - dummy.hp; }
    static int Spawned(Kind kind) { return Generator::TallyOf(kind).spawned; }

    static int Live(Kind kind) {
        const auto isOn = [](const Pool::Copy& copy) { return copy.object->ActiveSelf(); };
        return static_cast<int>(std::ranges::count_if(Pool::instance->CopiesOf(kind), isOn));
    }

    /// In the game's time, which every hit slows.
    void WaitScaled(double seconds) {
        const double end = Time::Now() + seconds;
        ASSERT_TRUE(WaitUntil([end] { return Time::Now() >= end; }, seconds + 30));
    }
};

}  // namespace game
