/*
 * Checks how the effects look and how long they last. Each test begins an area, brings out effects
 * and reads their state after set waits. The objects come from a pool and are used again, so a
 * reference to one stays good after it has switched itself off, and then shows its next life.
 */
#include "GameTest.h"
#include "game/core/Generator.h"
#include "game/core/LevelController.h"
#include "game/core/Pool.h"
#include "game/scenery/ExplosionParticle.h"
#include "game/scenery/GroundCrack.h"
#include "game/scenery/GroundCracks.h"
#include "game/scenery/HitBurst.h"
#include "game/scenery/OnlyDeActiveForTimer.h"

namespace game {
namespace {

class EffectsTest : public GameTest {
protected:
    /// Right after an area has begun no effect is out, so the first copy is the one that is taken.
    static GameObject& Show(Kind kind) {
        Generator::SpawnObj(kind, {10, 3});
        return *Pool::instance->CopiesOf(kind).front().object;
    }
};

TEST_F(EffectsTest, EveryEffectShowsInItsFirstFrameAndGoesBackToThePoolOnTime) {
    const std::pair<Kind, float> kSecondsOfKind[] = {
        {Kind::Dust, 0.6f},      {Kind::Blast, 1},         {Kind::ExplosionParticle, 5},
        {Kind::Hit, 0.4f},       {Kind::GuardFlash, 0.4f}, {Kind::GuardSparks, 0.4f},
        {Kind::Burst, 0.4f},     {Kind::Cast, 1},          {Kind::Vanish, 0.6f},
        {Kind::ArmourHit, 0.5f}, {Kind::Charged, 1}};
    PlayArea();
    for (const auto& [kind, seconds] : kSecondsOfKind) {
        drive::StartArea(1);
        // Stops what the level has scheduled, so that it does not interfere during the waits
        // below.
        LevelController::instance->StopAllRoutines();
        GameObject& effect = Show(kind);
        SCOPED_TRACE(effect.name);
        const auto* particles = effect.Get<ParticleSystem>();
        Wait(0.02f);
        EXPECT_GT(particles->ParticleCount(), 0u);
        // With the first wait this stops 0.04 s before the end, and the next wait goes 0.04 s past
        // it: dust, given 0.6 s, must still be out at 0.56 s and gone at 0.64 s.
        Wait(seconds - 0.06f);
        EXPECT_TRUE(effect.ActiveSelf());
        Wait(0.08f);
        EXPECT_FALSE(effect.ActiveSelf());
    }
}

TEST_F(EffectsTest, HitsAreRedOnlyWithTheKetchupOption) {
    // The option goes on and off again, so a hit that kept the colour of an earlier one would
    // show.
    for (const int option : {0, 1, 0}) {
        PlayArea();
        Saved::forAdult.Set(option);
        const auto* hit = Show(Kind::Hit).Get<HitBurst>();
        Wait(0.05f);
        EXPECT_EQ(hit->PS_Ketchup->ParticleCount() > 0, option == 1);
        EXPECT_EQ(hit->PS_Sparks->ParticleCount() > 0, option == 0);
    }
}

TEST_F(EffectsTest, DebrisTakesTheColoursOfTheFloor) {
    for (const auto& [area, color] : {std::pair{4, Color::Bytes(100, 150, 180)}, {9, Color::Bytes(209, 209, 209)}}) {
        PlayArea(area);
        EXPECT_EQ(Show(Kind::ExplosionParticle).Get<ParticleSystem>()->startColor->from, color) << "area " << area;
    }
}

TEST_F(EffectsTest, ACrackStaysThenFadesAndComesBackWhole) {
    PlayArea();
    GameObject& crack = Show(Kind::GroundCrack);
    // A reference, so every check below reads the colour of that moment, even after the crack is
    // taken from the pool anew.
    const Color& color = crack.Get<GroundCrack>()->sr->color;
    Wait(2.95f);
    EXPECT_EQ(color.a, 1);
    // Now 3.25 s have passed and the crack is half faded; 0.3 s later, at 3.55 s, it must be gone.
    Wait(0.3f);
    EXPECT_NEAR(color.a, 0.5f, 0.1f);
    Wait(0.3f);
    EXPECT_FALSE(crack.ActiveSelf());
    Show(Kind::GroundCrack);
    EXPECT_EQ(color.a, 1);
}

TEST_F(EffectsTest, CracksWalkAlongTheFloorUntilATimerWhoseTargetIsGoneSwitchesItsOwnObjectOff) {
    PlayArea();
    GameObject& target = Scene::Top().Instantiate({"Target", [](GameObject&) {}});
    const auto build = [&](GameObject& object) {
        object.SetLocalPosition({1, 5});
        object.Add<GroundCracks>().ps = &object.Add<ParticleSystem>("dust");
        auto& timer = object.Add<OnlyDeActiveForTimer>();
        timer.timer = 0.45f;
        timer.go = &target;
    };
    const GameObject& walker = Scene::Top().Instantiate({"Walker", build});
    // Destroyed before the 0.45 s are over, so the timer runs out with nothing but its own object
    // to switch off.
    target.Destroy();
    Wait(1);
    EXPECT_FALSE(walker.ActiveSelf());
    // From {1, 5} the walker has come down to the floor and gone 15 units along it before the
    // timer stopped it.
    EXPECT_EQ(walker.Position(), (Vec2{16, 0}));
}

}  // namespace
}  // namespace game
