/*
 * Checks when a dropped gem can be collected and when it expires. Each test drops one gem out of
 * the hero's reach, then either pins it above him with a polled hold or lets scaled time pass, and
 * reads the gem's active state and the game's gem count.
 */
#include "AttackTest.h"
#include "game/attacks/Gem.h"
#include "game/screens/FlyingGemImageForUI.h"

namespace game {
namespace {

class GemTest : public AttackTest {
protected:
    /// Drops a gem far from the hero, where nothing can take it.
    static Gem& DropGem() {
        Generator::SpawnObj(Kind::Gem, Near(30, 1));
        return *AllLive<Gem>().at(0);
    }

    /// Keeps the gem in the hero's arms for a while.
    void HoldOnHero(Gem& gem, double seconds) {
        const double end = Time::Now() + seconds;
        WaitUntil(
            [&] {
                // A gem that was taken is inactive, so the hold ends early instead of moving it
                // further.
                if (!gem.Object().ActiveSelf()) return true;
                gem.tf->SetPosition(Near(0, 2));
                gem.rb->SetVelocity({});
                return Time::Now() >= end;
            },
            seconds + 5);
    }
};

TEST_F(GemTest, AGemCanBeTakenOnlyAfterItsFirstSecondAndCountsOnce) {
    Gem& gem = DropGem();
    HoldOnHero(gem, 0.9);
    EXPECT_TRUE(gem.Object().ActiveSelf());
    EXPECT_EQ(GM::instance->gemAmountInThisGame, 0);

    // With the 0.9 seconds before, the gem is now 1.2 seconds old.
    HoldOnHero(gem, 0.3);
    EXPECT_FALSE(gem.Object().ActiveSelf());
    EXPECT_EQ(GM::instance->gemAmountInThisGame, 1);
    const auto icons = AllLive<FlyingGemImageForUI>();
    ASSERT_EQ(icons.size(), 1U);
    EXPECT_EQ(icons[0]->IMG_Gem->sprite, gem.sr->sprite);
}

TEST_F(GemTest, AGemThatNobodyTakesIsGoneElevenSecondsAfterItPoppedOut) {
    const Gem& gem = DropGem();
    WaitScaled(10.9);
    EXPECT_TRUE(gem.Object().ActiveSelf());
    WaitScaled(0.2);
    EXPECT_FALSE(gem.Object().ActiveSelf());
    EXPECT_EQ(GM::instance->gemAmountInThisGame, 0);
}

}  // namespace
}  // namespace game
