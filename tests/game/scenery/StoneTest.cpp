/*
 * Places scenery stones in a running game and checks where they stand, how they are coloured,
 * which pictures they take and which of them a blast breaks. PlaceAlone is the base of most tests:
 * it leaves a single live stone at x = 5, so distances to a blast can be worked out by hand.
 * Because the picture drawn can differ from one placing to the next, the tests either place again
 * until a fitting stone turns up or collect the results of many placings. PieceOf links a picture
 * in front to the piece behind that shares its name.
 */
#include <fmt/core.h>

#include <set>

#include "GameTest.h"
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/LevelController.h"
#include "game/core/Pool.h"
#include "game/fighters/Player.h"
#include "game/scenery/Area.h"
#include "game/scenery/Background.h"
#include "game/scenery/BackgroundStone.h"
#include "game/scenery/BackgroundStoneManager.h"
#include "game/scenery/ExplosionIceParticle.h"

namespace game {
namespace {

class StoneTest : public GameTest {
protected:
    static BackgroundStoneManager& Manager() { return *BackgroundStoneManager::instance; }

    /// Clears the field and places one stone, which is therefore always the same copy.
    static BackgroundStone& PlaceAlone(bool inFront) {
        // Every live stone has to go first: the return below takes the front of the live list,
        // which is the new stone only if no other is left.
        for (BackgroundStone* stone : AllLive<BackgroundStone>()) stone->DeActive(false);
        Generator::SpawnObj(Kind::BackgroundStone, {5, 0}, {inFront});
        return *AllLive<BackgroundStone>().front();
    }

    /// The piece of which a picture in front is drawn, if any.
    static const Sprite* PieceOf(const Sprite* front, const Sprites::Stones& stones = StonesOf(ShownArea())) {
        // The match is by name: the last "/front" is cut out and the rest is looked up among the
        // area's whole pieces, so "a/b/front" would look for "a/b". A name without "/front" makes
        // erase throw, while a name with no matching piece gives nullptr.
        std::string name = front->name;
        name.erase(name.rfind("/front"), std::string_view("/front").size());
        const Sprites::List pieces = stones.whole;
        const auto found = std::ranges::find(pieces, name, &Sprite::name);
        return found == pieces.end() ? nullptr : *found;
    }

    // Places stones until one has the wanted height, where tall means more than 10 units. Each
    // attempt clears the one before, so a single stone is left on return. After 200 misses it
    // throws, which fails the test instead of looping forever.
    static BackgroundStone& PlaceInFront(bool tall) {
        for (int attempt = 0; attempt < 200; ++attempt) {
            BackgroundStone& stone = PlaceAlone(true);
            if ((stone.sr->Bounds().Size().y > 10) == tall) return stone;
        }
        throw std::runtime_error("the area has no such stone");
    }
};

TEST_F(StoneTest, StonesKeepTheirDistanceAndFollowTheJourneyFromTheSecondAreaOn) {
    PlayArea(2);
    LevelController::instance->StopAllRoutines();
    drive::SetImmortal(true);
    for (int leg = 0; leg < 8; ++leg) {
        // Each of the eight legs puts the player 24 units ahead of the camera, and the wait gives
        // the camera time to follow and the stones time to be renewed.
        Player::instance->Object().SetPosition({Cam::X() + 24, 0});
        Wait(3);
        const auto stones = AllLive<BackgroundStone>();
        EXPECT_GE(stones.size(), 3u);
        for (const BackgroundStone* stone : stones) {
            const float x = stone->tf->Position().x;
            const auto isNear = [x](auto* other) { return std::abs(other->tf->Position().x - x) < 10; };
            // The stone counts itself, at distance 0, so exactly 1 means that no other stands
            // within 10 units.
            EXPECT_EQ(std::ranges::count_if(stones, isNear), 1);
            EXPECT_LT(std::abs(x - Cam::X()), 60);
        }
    }
    EXPECT_GT(Cam::X(), 100);

    drive::StartArea(1);
    Wait(2);
    EXPECT_TRUE(AllLive<BackgroundStone>().empty());
}

TEST_F(StoneTest, AStoneBehindIsGreyedAndOneInFrontInFullColourWhateverTheHour) {
    constexpr Color kGreyed{0.7f, 0.7f, 0.7f, 1};
    for (const int area : {2, 6, 10}) {
        PlayArea(area);
        for (const float darkness : {0.f, 1.f}) {
            Background::instance->SR_BackgoundList[Background::kNightSky]->color.a = darkness;
            for (const bool inFront : {true, false}) {
                SCOPED_TRACE(fmt::format("area {}, darkness {}, in front {}", area, darkness, inFront));
                const BackgroundStone& stone = PlaceAlone(inFront);
                Wait(0.1);
                EXPECT_EQ(stone.sr->color, inFront ? kWhite : kGreyed);
            }
        }
    }
}

// A stone in front is drawn sunk below the fighters' feet, but it must measure as its piece behind does: its size
// decides whether a blast breaks it.
TEST_F(StoneTest, EveryStoneInFrontIsAPieceOfItsAreaAtTheSameSize) {
    Launch();
    for (int area = 2; area <= kAreaCount; ++area) {
        // Areas are numbered from 1 and the list from 0, so area 2 is found at index 1.
        const Sprites::Stones& stones = Sprites::instance->stonesOfArea[area - 1];
        for (const Sprite* front : stones.front) {
            const Sprite* piece = PieceOf(front, stones);
            ASSERT_NE(piece, nullptr) << front->name;
            EXPECT_EQ(front->bounds, piece->bounds) << front->name;
        }
    }
}

TEST_F(StoneTest, ABlastBreaksATallStoneInEveryAreaIntoThatAreasRubble) {
    using enum Sfx;
    // The first entry belongs to area 2, hence the index area - 2; the ninth belongs to area 10.
    const Sfx sounds[] = {IceBreak,  RockBreak,  RockBreak,  RockBreak, IceBreak,
                          RockBreak, GlassBreak, GlassBreak, ScrapCrash};
    for (int area = 2; area <= kAreaCount; ++area) {
        SCOPED_TRACE(area);
        PlayArea(area);
        // Neighbouring areas share a sound, as areas 3, 4 and 5 do, so a source still playing from
        // the last round would satisfy the check below.
        Audio::Source(sounds[area - 2]).Stop();
        const BackgroundStone& stone = PlaceInFront(true);
        // The stone stands at x = 5, so this blast is exactly 7 away and must spare it; from 11.9
        // the distance is 6.9 and the stone breaks. The limit itself is outside the reach.
        Manager().BreakStones({12, 0}, 7);
        EXPECT_TRUE(stone.IsLive());

        Manager().BreakStones({11.9f, 0}, 7);
        EXPECT_FALSE(stone.IsLive());
        EXPECT_EQ(Manager().backgroundStonePosXList[0], BackgroundStoneManager::kFreeSlot);
        EXPECT_TRUE(Audio::Source(sounds[area - 2]).IsPlaying());
        const auto rubble = AllLive<ExplosionIceParticle>();
        ASSERT_EQ(rubble.size(), 1u);
        // Comparing the addresses shows that the rubble uses this area's own list, not merely one
        // of equal length.
        EXPECT_EQ(rubble[0]->ps->pictures.data(), Sprites::instance->stonesOfArea[area - 1].rubble.data());
    }
    EXPECT_TRUE(WaitUntil([] { return AllLive<ExplosionIceParticle>().empty(); }, 7));
}

TEST_F(StoneTest, AGrenadeBreaksTheStoneBesideIt) {
    PlayArea(2);
    PlaceInFront(true);
    Generator::SpawnObj(Kind::Grenade, {9, 1}, {0, 0, 1, 0});
    EXPECT_TRUE(WaitUntil([] { return !AllLive<ExplosionIceParticle>().empty(); }, 4));
}

TEST_F(StoneTest, StonesBehindAndLowStonesNeverBreakWhateverTheirCopyWasBefore) {
    PlayArea(3);
    int lowStones = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        const BackgroundStone& stone = PlaceAlone(false);
        Manager().BreakStones({5, 0}, 7);
        EXPECT_TRUE(stone.IsLive());

        // This placing reuses the copy that stone refers to, so the check after the second blast
        // reads the new stone in front. A copy that kept its state from behind would show up here.
        const bool isLow = PlaceAlone(true).sr->Bounds().Size().y <= 10;
        Manager().BreakStones({5, 0}, 7);
        EXPECT_EQ(stone.IsLive(), isLow);
        lowStones += isLow;
    }
    // Without a low stone among the 40 attempts, the case that must survive in front would have
    // gone untested.
    EXPECT_GT(lowStones, 0);
}

TEST_F(StoneTest, TheLastTwoAreasKeepSomePiecesBehindTheFighters) {
    // Gathers the indices, within the area's list of whole pieces, that 60 placings show. A
    // picture in front is first traced back to its piece, so both sides are counted by the same
    // indices.
    const auto placesDrawn = [](bool inFront) {
        const Sprites::List list = StonesOf(ShownArea()).whole;
        std::set<long> places;
        for (int draw = 0; draw < 60; ++draw) {
            const Sprite* shown = PlaceAlone(inFront).sr->sprite;
            places.insert(std::ranges::find(list, inFront ? PieceOf(shown) : shown) - list.begin());
        }
        return places;
    };
    PlayArea(9);
    // In area 9 piece 2 may stand on either side, whereas in area 10 the two sides share none.
    EXPECT_EQ(placesDrawn(true), (std::set<long>{2}));
    EXPECT_EQ(placesDrawn(false), (std::set<long>{0, 1, 2}));
    PlayArea(10);
    EXPECT_EQ(placesDrawn(true), (std::set<long>{4, 5}));
    EXPECT_EQ(placesDrawn(false), (std::set<long>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace game
