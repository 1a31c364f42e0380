/*
 * Checks the scenery behind the fight: fog, floor, night, weather, set pieces and the things that
 * fly or bounce through the sky. Most tests stop the level's routines and make the hero immortal,
 * then move camera and hero together or let minutes pass. What they look at is mostly relative to
 * the camera, because the backdrop has to follow it over any distance the tests travel.
 */
#include "GameTest.h"
#include "content/scenery/BouncingRobot.h"
#include "engine/draw/Camera.h"
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/LevelController.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/Player.h"
#include "game/scenery/BG_FlyingSpaceShip.h"
#include "game/scenery/BG_Roket.h"
#include "game/scenery/BG_SpaceShip.h"
#include "game/scenery/Background.h"
#include "game/scenery/Planet.h"
#include "game/scenery/Robot_B01B_Bounce.h"
#include "game/scenery/dressing/AreaDressing.h"

namespace game {
namespace {

class BackdropTest : public GameTest {
protected:
    // A low rate keeps the long waits short to run: a minute takes 1,500 frames.
    BackdropTest() : GameTest({.framesPerSecond = 25}) {}

    static Background& Backdrop() { return *Background::instance; }

    /// No enemy comes, so minutes pass quickly and nothing restarts the stage.
    void PlayAlone() {
        PlayArea();
        LevelController::instance->StopAllRoutines();
        drive::SetImmortal(true);
    }

    static void Travel(float distance) {
        // Camera and hero are shifted by the same distance, so their places relative to each other
        // do not change.
        Cam::instance->tf->Translate({distance, 0});
        Player::instance->tf->Translate({distance, 0});
    }

    // Takes the first piece as the left end and the last as the right, so the list has to stay in
    // that order when pieces are moved round.
    static bool CoversView(const Background::Pieces& pieces) {
        const Rect view = Cam::instance->cam->View();
        return pieces.front()->Bounds().min.x < view.min.x && pieces.back()->Bounds().max.x > view.max.x;
    }
};

TEST_F(BackdropTest, TheFogChangesWithEveryTwentyGems) {
    // A speed left out means that this fog must not be live. The rows repeat after three steps of
    // twenty: 19 gives none, 20 the back fog, 40 both, 60 none again, and 99 lies in the step that
    // starts at 80, with the back fog alone.
    const struct {
        int gems;
        std::optional<float> backSpeed;
        std::optional<float> frontSpeed;
    } cases[] = {{19}, {20, -2}, {40, -20, -80}, {59, -20, -80}, {60}, {99, -2}};
    const auto speedOf = [](const Rigidbody* fog) {
        return fog->IsLive() ? std::optional(std::round(fog->Velocity().x)) : std::nullopt;
    };
    PlayArea();
    for (const auto& [gems, backSpeed, frontSpeed] : cases) {
        Saved::playerGem.Set(gems);
        // The area is started anew for each amount, as the fogs are expected to change with the
        // start.
        drive::StartArea(1);
        EXPECT_EQ(speedOf(Backdrop().RB_BackFog), backSpeed) << gems;
        EXPECT_EQ(speedOf(Backdrop().RB_FrontFog), frontSpeed) << gems;
    }
}

TEST_F(BackdropTest, FloorAndFogsNeverUncoverTheView) {
    Saved::playerGem.Set(40);
    PlayAlone();
    const auto showsAGap = [] {
        return !CoversView(Backdrop().SR_FloorList) || !CoversView(Backdrop().SR_BackFogList) ||
               !CoversView(Backdrop().SR_FrontFogList);
    };
    // 400 units to the right, then 800 to the left, so the pieces are tested while wrapping both
    // ways and across the starting point. The last check makes sure that the camera really went
    // there.
    for (const float stride : {2.f, -2.f, -2.f}) {
        for (int frame = 0; frame < 200; ++frame) {
            Travel(stride);
            RunFrame();
            ASSERT_FALSE(showsAGap()) << Cam::X();
        }
    }
    EXPECT_LT(Cam::X(), -300);
}

TEST_F(BackdropTest, ANightFallsEveryMinute) {
    PlayAlone();
    ASSERT_TRUE(WaitUntil([] { return Backdrop().Darkness() > 0; }, 20));
    // Sampled every five seconds from the first trace of dark: full after 10, fading from 30, gone
    // at 40. The half-dark values at 5 and 65 seconds show the period of one minute.
    for (const float expected : {0.5f, 1.f, 1.f, 1.f, 1.f, 1.f, 0.5f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.5f}) {
        Wait(5);
        EXPECT_NEAR(Backdrop().Darkness(), expected, 0.03);
    }
}

/// In degrees, 0 to 360.
float HueOf(Color colour) {
    const float high = std::max({colour.r, colour.g, colour.b});
    const float range = high - std::min({colour.r, colour.g, colour.b});
    // A grey has no hue, and the division below needs a range above zero.
    if (range <= 0) return 0;
    // Counts sixths of the colour circle from red. Pure green gives 0 + 2, or 120 degrees; red
    // with half as much blue gives -0.5 + 6, or 330, because the 6 keeps the result from being
    // negative.
    float sixths = 0;
    if (high == colour.r)
        sixths = std::fmod((colour.g - colour.b) / range + 6, 6.f);
    else if (high == colour.g)
        sixths = (colour.b - colour.r) / range + 2;
    else
        sixths = (colour.r - colour.g) / range + 4;
    return sixths * 60;
}

// A night as deep as it gets: the sky keeps the hue of its day in every area, rather than one colour in all.
TEST_F(BackdropTest, EveryAreasNightKeepsTheHueOfItsDay) {
    constexpr float kSameHue = 25;
    for (int area = 1; area <= kAreaCount; ++area) {
        PlayArea(area);
        // Forces full night at once; the short wait then lets the sky take its colours from it.
        Backdrop().SR_BackgoundList[Background::kNightSky]->color.a = 1;
        Wait(0.1);
        const SkyColours& day = AreaDressing::instance->looks[area - 1].sky;
        const std::vector<GradientBand::Stop>& night = AreaDressing::instance->sky->stops;
        // From the top down, each colour of the day has a stop of its own, below the one that reaches beyond the view.
        for (const auto& [stop, colour] : {std::pair{1, day.top}, {2, day.upper}, {3, day.lower}}) {
            const float turn = std::abs(HueOf(night.at(stop).color) - HueOf(colour));
            // Hues meet at 360, so the shorter way round counts: 350 and 10 differ by 340 one way
            // but by only 20 the other.
            EXPECT_LT(std::min(turn, 360 - turn), kSameHue) << "area " << area << ", stop " << stop;
        }
    }
}

TEST_F(BackdropTest, RainIsHeardUntilItsLastDrop) {
    PlayAlone();
    const ParticleSystem& rain = *Backdrop().PS_WeatherList[Background::kRain];
    // Enough cycles for one of them to bring rain soon.
    for (int cycle = 0; cycle < 12; ++cycle) Backdrop().ChangeWeatherRainAndSnow();
    ASSERT_TRUE(WaitUntil([&] { return rain.IsPlaying(); }, 300));
    EXPECT_TRUE(Audio::Source(LoopSound::Rain).IsPlaying());
    // Ends the changes of weather, so that the rain can only run out. Its sound has to last until
    // the particle system has stopped.
    Backdrop().StopAllRoutines();
    ASSERT_TRUE(WaitUntil([&] { return !rain.IsPlaying(); }, 60));
    EXPECT_FALSE(Audio::Source(LoopSound::Rain).IsPlaying());
}

TEST_F(BackdropTest, EachHiddenStageHasItsSetPieceInTheNewestArea) {
    Saved::currentUnlockedAreaNumber.Set(3);
    PlayArea();
    const auto shown = [] {
        // In order: the golem, the crystal mountain, and whether the planet wears its hidden stage
        // sprite.
        return std::tuple(Backdrop().TF_Golem->ActiveSelf(), Backdrop().TF_CrystalMountain->ActiveSelf(),
                          Backdrop().SR_Planet->sprite == Sprites::instance->planetList[Sprites::Planet::HiddenStage]);
    };
    GM::instance->GoToTheHiddenBossStage(Challenge::Cloak);
    EXPECT_EQ(shown(), std::tuple(true, false, true));
    // The floor follows the newest unlocked area, 3, and not the one played before.
    EXPECT_EQ(Backdrop().floorColorSwitch, 3);
    GM::instance->Init();
    EXPECT_EQ(shown(), std::tuple(false, false, false));
    GM::instance->GoToTheHiddenBossStage(Challenge::GemBoss);
    EXPECT_EQ(shown(), std::tuple(false, true, true));
}

TEST_F(BackdropTest, TheSkyStaysBusyFarFromTheOrigin) {
    PlayAlone();
    Travel(5000);
    Wait(60);
    // Makes sure the camera is still far out; otherwise the movers could be seen near the origin
    // and prove nothing.
    ASSERT_GT(Cam::X(), 4900);
    const Component* movers[] = {AllLive<BG_FlyingSpaceShip>().front(), AllLive<BG_Roket>().front(),
                                 AllLive<BG_SpaceShip>().front(), AllLive<Planet>().front()};
    for (const Component* mover : movers) {
        // The view is read afresh at each check, since both it and the mover may have moved.
        const auto isInView = [&] { return Cam::instance->cam->View().Contains(mover->tf->Position()); };
        EXPECT_TRUE(WaitUntil(isInView, 60)) << mover->Object().name;
    }
}

TEST_F(BackdropTest, ThePlanetTurnsBackAtTheEndsOfItsDrift) {
    PlayAlone();
    Transform& planet = *AllLive<Planet>().front()->tf;
    // Placed just short of the right end. Being at 9.8 three seconds later shows that it has
    // turned, and the same is done at the left end near -15.
    planet.SetLocalPosition({9.9f, 0});
    Wait(3);
    EXPECT_NEAR(planet.LocalPosition().x, 9.8f, 0.03f);
    planet.SetLocalPosition({-14.9f, 0});
    Wait(3);
    EXPECT_NEAR(planet.LocalPosition().x, -14.8f, 0.03f);
}

TEST_F(BackdropTest, TheRobotShootsItselfAtTheHeroStaysInViewAndStandsUpAgain) {
    PlayAlone();
    Wait(3);
    GameObject& object = Scene::Top().Instantiate(content::BouncingRobot());
    // Starts to the right of the camera and high up, so a shot at the hero must go left and down.
    object.SetPosition({Cam::X() + 15, 10});
    const auto& robot = *object.Get<Robot_B01B_Bounce>();
    const auto isLaunched = [&] { return robot.rb->Velocity().Length() > 25; };
    ASSERT_TRUE(WaitUntil(isLaunched, 1));
    EXPECT_LT(robot.rb->Velocity().x, 0);
    EXPECT_LT(robot.rb->Velocity().y, 0);

    for (int round = 0; round < 3; ++round) {
        float farthest = 0;
        const auto standsUp = [&] {
            // Measured on each check while waiting, so the whole flight is covered and not just
            // the place where the robot lands.
            farthest = std::max(farthest, std::abs(object.Position().x - Cam::X()));
            return robot.at->IsIn(Robot_B01B_Bounce::kStandUp);
        };
        ASSERT_TRUE(WaitUntil(standsUp, 30));
        EXPECT_LT(farthest, Cam::instance->screenSize.x + 1);
        // Standing up must lead to another launch, which the next round then follows.
        ASSERT_TRUE(WaitUntil(isLaunched, 2));
    }
}

}  // namespace
}  // namespace game
