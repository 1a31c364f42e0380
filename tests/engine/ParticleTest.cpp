#include <gmock/gmock.h>

#include <deque>

#include "EngineTest.h"
#include "engine/draw/Camera.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
namespace {

class ParticleTest : public EngineTest {
protected:
    ParticleSystem& MakeSystem(const std::string& effect, const std::string& emitter) {
        const std::string text = effect + "\n[[emitter]]\npicture = 'effects/glow'\n" + emitter;
        effects.push_back(ParticleEffect::Read(Data::Parse(text, "test.toml")));
        return *Make([&](GameObject& object) { object.Add<ParticleSystem>(effects.back()); }).Get<ParticleSystem>();
    }

    std::deque<ParticleEffect> effects;
};

TEST_F(ParticleTest, AStreamKeepsItsRateAtAnyFrameRateAndReportsItsEndOnce) {
    for (const int framesPerSecond : {20, 60, 240}) {
        auto& rain = MakeSystem("duration = 2", "rate = 100\nlife = 0.5");
        int stops = 0;
        rain.onStopped = [&] { ++stops; };
        Run(1, framesPerSecond);
        EXPECT_NEAR(rain.ParticleCount(), 50, 1);
        Run(1.4f, framesPerSecond);
        EXPECT_EQ(stops, 0);
        Run(1, framesPerSecond);
        EXPECT_EQ(stops, 1);
    }
    EXPECT_EQ(Random::State(), 0u) << "particles must leave the rules' dice alone";
}

TEST_F(ParticleTest, ABurstAppearsWhereAndAsItWasSetUpAfterSwitchingOn) {
    MakeWith<Camera>().orthographicSize = 10;
    auto& burst = MakeSystem("", "burst = 1");
    burst.Object().SetPosition({0, 5});
    burst.startSize = {2, 2};
    burst.startColor = {kBlack, kBlack};
    Run(0.02f);

    const auto& vertices = engine.Draw().vertices;
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_NEAR(vertices[0].position.x, 640 - 36, 0.01);
    EXPECT_NEAR(vertices[0].position.y, 180 + 36, 0.01);
    EXPECT_THAT(vertices[0].color, testing::ElementsAre(0, 0, 0, 255));

    burst.Object().SetActive(false);
    EXPECT_EQ(burst.ParticleCount(), 0u);
}

TEST_F(ParticleTest, AnEmitterMayOutrunSlowMotionButNotAPause) {
    auto& slowed = MakeSystem("", "burst = 3\nlife = 0.2");
    auto& brisk = MakeSystem("", "burst = 3\nlife = 0.2\nleastTimeScale = 0.5");
    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(brisk.ParticleCount(), 3u);
    Time::SetScale(0.02f);
    Run(0.5f);
    EXPECT_EQ(brisk.ParticleCount(), 0u);
    EXPECT_EQ(slowed.ParticleCount(), 3u);
}

TEST_F(ParticleTest, AMisspeltSettingIsNamed) {
    EXPECT_THAT([&] { MakeSystem("", "sped = 3"); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("sped")));
}

}  // namespace
}  // namespace engine
