/*
 * Checks the life of scene objects, the input queue, the messages of data errors and the events of
 * animations. Recorder and Reel write what is called on them into a log, and the tests compare
 * that log after running frames. Objects are built inside the function given to Make or by
 * MakeWith, and are then changed from outside between runs.
 */
#include <gmock/gmock.h>

#include "EngineTest.h"
#include "engine/animation/Animator.h"

namespace engine {
namespace {

struct Recorder : Component {
    std::string log;

    void Awake() override { log += "awake "; }
    void Start() override { log += "start "; }
    void OnEnable() override { log += "on "; }
    void OnDisable() override { log += "off "; }
    void Update() override { log += "update "; }
};

using Scenes = EngineTest;

TEST_F(Scenes, ComponentsAreCalledOnlyWhileTheyAndTheirParentsAreOn) {
    Recorder* recorder = nullptr;
    GameObject& parent = Make([&](GameObject& object) { recorder = &object.AddChild("Child").Add<Recorder>(); });
    Run(0.02f);
    parent.SetActive(false);
    Run(1);
    parent.SetActive(true);
    Run(0.02f);
    // The second "on" has no awake or start before it, as those come once in a component's life.
    // The whole second spent switched off adds no update.
    EXPECT_EQ(recorder->log, "awake on start update off on update ");
}

TEST_F(Scenes, LinksToDestroyedObjectsReadAsEmpty) {
    GameObject& parent = Make([](GameObject& object) { object.AddChild("Child").Add<Recorder>(); });
    const Ref<Recorder> link = parent.GetInChildren<Recorder>();
    parent.Destroy();
    // The link can still be followed after the parent's Destroy, and destroying the child as well
    // must do no harm. The link has to read as empty after the next frame.
    link->Object().Destroy();
    Run(0.02f);
    EXPECT_FALSE(link);
}

TEST_F(Scenes, AnObjectKeepsItsPlaceWhenItLeavesAMirroredParent) {
    GameObject& parent = Make([](GameObject& object) { object.AddChild("Child", {1, 2}).SetLocalRotation(30); });
    parent.SetLocalPosition({10, 0});
    parent.SetLocalScale({-2, 2});
    GameObject& child = *parent.Find("Child");
    child.SetParent(Scene::Top());
    // The child's place is (10, 0) + (-2 * 1, 2 * 2) = (8, 4). Its point (1, 0), turned by 30
    // degrees, is (0.866, 0.5), which the parent's scale makes (-1.732, 1).
    EXPECT_LT(Distance(child.Position(), {8, 4}), 1e-4f);
    EXPECT_LT(Distance(child.WorldMatrix().Point({1, 0}), {8 - std::sqrt(3.f), 5}), 1e-4f);
}

TEST_F(Scenes, APressAndReleaseInOneFrameArriveInTwo) {
    Input::instance->Push(Input::Event::Press, {1, 1});
    Input::instance->Push(Input::Event::Release, {2, 2});
    Run(0.02f);
    EXPECT_TRUE(Input::PointerPressed() && !Input::PointerReleased());
    Run(0.02f);
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
}

TEST_F(Scenes, ABadDataValueIsNamedWithItsFileAndEntry) {
    const Data data = Data::Parse("\nweapons = [{power = \"lots\"}]", "weapons.toml");
    EXPECT_THAT(
        [&] { data["weapons"].At(0)["power"].Int(); },
        testing::ThrowsMessage<AssetError>("weapons.toml:2: weapons[0].power = \"lots\" is not a whole number"));
}

// The events capture this and the states point at the clips inside the object, so a Reel must stay
// where it was built: a copy would still write to and play from the first one.
struct Reel : Animator {
    std::string log;
    AnimationClip idle{.length = 0.01f, .loopFrom = 0, .events = {Say(0, 'i')}};
    AnimationClip blow{.length = 0.5f, .events = {Say(0.1f, 'a'), Say(0.5f, 'b'), Say(0.501f, 'c'), Say(1, 'd')}};
    AnimationClip rest{};

    Reel() { states = {{"Rest", &rest}, {"Idle", &idle}, {"Blow", &blow, 0}}; }

    AnimationEvent Say(float time, char letter) {
        return {time, [this, letter](Animator&) { log += letter; }};
    }

    void Show(const AnimationClip&, float, float) override {}
};

using Animators = EngineTest;

TEST_F(Animators, FireEachEventOnceAtAnyFrameRate) {
    for (const int fps : {20, 60, 240}) {
        auto& reel = MakeWith<Reel>();
        // Starting at 0.2 leaves out the event at 0.1, hence no a. The events at 0.5 and 0.501 lie
        // closer together than two frames do even at 240 fps, so a single frame may have to fire
        // both.
        reel.Play("Blow", 0.2f);
        Run(1, fps);
        EXPECT_EQ(reel.log, "bcd");
        EXPECT_TRUE(reel.IsIn("Rest"));

        reel.Play("Idle", 0);
        Run(1, fps);
        // A loop of 0.01 s comes round 100 times in the second, which at 20 fps means five events
        // in each frame.
        EXPECT_NEAR(std::ranges::count(reel.log, 'i'), 100, 1);
    }
}

TEST_F(Animators, AReplacedStateFiresNoMoreAndOneStartedAtItsEndStays) {
    auto& reel = MakeWith<Reel>();
    // The event at 0.5 replaces its own state while the events are being fired. Those at 0.501 and
    // 1 must then stay silent, and the new Blow, already at its end, must not move on to Rest.
    reel.blow.events[1].fire = [](Animator& animator) { animator.Play("Blow", 1); };
    reel.Play("Blow", 0);
    Run(2);
    EXPECT_EQ(reel.log, "a");
    EXPECT_TRUE(reel.IsIn("Blow"));
}

}  // namespace
}  // namespace engine
