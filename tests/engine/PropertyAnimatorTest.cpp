#include <gmock/gmock.h>

#include "EngineTest.h"
#include "engine/animation/PropertyAnimator.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {
namespace {

constexpr const char* kController = R"(
[[state]]
name = "Wait"

[[state]]
name = "Strike"
length = 2
next = "Wait"
events = [[2, "Say", "done"], [0.5, "Switch", 7]]
[state.tracks]
".".x = [[0, 0], [2, 10]]
"Arm/Hand".alpha = [[1, 1], [2, 0, "in"]]
"Arm/Hand".visible = [[0, false], [1, true]]
)";

class PropertyAnimatorTest : public EngineTest {
protected:
    PropertyAnimator& MakeAnimator(const char* childName, const char* eventName) {
        const auto build = [&](GameObject& object) {
            hand = &object.AddChild("Arm").AddChild(childName).Add<SpriteRenderer>();
            object.Add<PropertyAnimator>(controller)
                .On(eventName, [this](int number) { heard += std::to_string(number); })
                .On("Say", [this](std::string_view text) { heard += text; });
        };
        return *Make(build).Get<PropertyAnimator>();
    }

    const Data file = Data::Parse(kController, "test.toml");
    const PropertyController controller = PropertyController::Read(file);
    SpriteRenderer* hand = nullptr;
    std::string heard;
};

TEST_F(PropertyAnimatorTest, PlaysTracksAndEventsInSecondsAndLeavesTheLastValues) {
    auto& animator = MakeAnimator("Hand", "Switch");
    animator.Play("Strike");
    Run(0.9f);
    EXPECT_EQ(heard, "7");
    EXPECT_FALSE(hand->Enabled());
    Run(0.6f);
    EXPECT_TRUE(hand->Enabled());
    EXPECT_NEAR(hand->color.a, 0.75, 0.001);
    Run(1);
    EXPECT_EQ(heard, "7done");
    EXPECT_TRUE(animator.IsIn("Wait"));
    EXPECT_EQ(animator.Object().LocalPosition().x, 10);
}

TEST_F(PropertyAnimatorTest, AMissingChildOrHandlerStopsTheLoad) {
    using testing::HasSubstr;
    EXPECT_THAT([&] { MakeAnimator("Foot", "Switch"); }, testing::ThrowsMessage<AssetError>(HasSubstr("Arm/Hand")));
    EXPECT_THAT([&] { MakeAnimator("Hand", "Swatch"); }, testing::ThrowsMessage<AssetError>(HasSubstr("Switch")));
}

}  // namespace
}  // namespace engine
