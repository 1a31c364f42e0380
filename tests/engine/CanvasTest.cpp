#include <gmock/gmock.h>

#include "EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

using Event = Input::Event;
using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public EngineTest {
protected:
    static GameObject& MakeCanvas(const std::function<void(GameObject&)>& build, int order = 0) {
        return Make([&](GameObject& canvas) {
            canvas.Add<Canvas>(order);
            build(canvas);
        });
    }

    Button& AddButton(GameObject& parent, const std::string& name, Vec2 position) {
        GameObject& object = parent.AddChild(name, position);
        object.Add<RectTransform>(Vec2{200, 200});
        return object.Add<Button>([this, name] { heard.push_back(name); });
    }

    /// A window 1000 wide onto the buttons "0" to "9", 400 apart.
    ScrollView& MakeCarousel() {
        return *MakeCanvas([&](GameObject& canvas) {
                    GameObject& window = canvas.AddChild("Window");
                    window.Add<RectTransform>(Vec2{1000, 300});
                    auto& view = window.Add<ScrollView>();
                    view.ends = ScrollView::Ends::Centres;
                    view.content = &window.AddChild("Content").Add<RectTransform>();
                    view.onDrag = [this](bool begins) { heard.push_back(begins ? "begin" : "end"); };
                    for (int i = 0; i < 10; ++i) AddButton(*view.content->tf, std::to_string(i), {400.f * i, 0});
                }).GetInChildren<ScrollView>();
    }

    void Do(Event event, Vec2 point) {
        Input::instance->Push(event, Canvas::ToScreen(point));
        Run(0.02f);
    }

    void Tap(Vec2 point) {
        Do(Event::Press, point);
        Do(Event::Release, point);
    }

    /// Moves at an even speed for 0.2 s, and does not let go.
    void Drag(Vec2 from, Vec2 to) {
        Do(Event::Press, from);
        for (int i = 1; i <= 10; ++i) Do(Event::Move, Lerp(from, to, i / 10.f));
    }

    static std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const auto& control : Interface::PressableControls()) names.push_back(control.name);
        return names;
    }

    std::vector<std::string> heard;
};

TEST_F(CanvasTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileUsable) {
    Button& button = *MakeCanvas([&](GameObject& canvas) { AddButton(canvas, "Play", {}); }).GetInChildren<Button>();
    Time::SetScale(0);

    Do(Event::Press, {});
    EXPECT_GT(button.Depth(), 0);
    Do(Event::Release, {300, 0});
    Do(Event::Press, {300, 0});
    Do(Event::Release, {});
    button.interactable = false;
    Tap({});
    EXPECT_THAT(heard, IsEmpty());

    button.interactable = true;
    Tap({90, -90});
    EXPECT_THAT(heard, ElementsAre("Play"));
}

TEST_F(CanvasTest, AReleaseThatBelongsToAControlIsKeptFromTheGame) {
    Button& button = *MakeCanvas([&](GameObject& canvas) { AddButton(canvas, "Close", {}); }).GetInChildren<Button>();
    button.onClick = [&] { button.Object().SetActive(false); };

    Do(Event::Press, {});
    Do(Event::Release, {500, 0});
    EXPECT_TRUE(Canvas::IsPointerOverControl()) << "the press began on the button";
    Tap({});
    EXPECT_TRUE(Canvas::IsPointerOverControl()) << "the button has hidden itself";
    Tap({});
    EXPECT_FALSE(Canvas::IsPointerOverControl());
}

TEST_F(CanvasTest, OnlyRaycastTargetsCoverButtonsAndAHalfCoveredOneCanStillBePressed) {
    Image& veil = *MakeCanvas(
                       [](GameObject& canvas) {
                           GameObject& object = canvas.AddChild("Veil", {-200, 0});
                           object.Add<RectTransform>(Vec2{440, 400});
                           object.Add<Image>();
                       },
                       1)
                       .GetInChildren<Image>();
    MakeCanvas([&](GameObject& canvas) {
        AddButton(canvas, "Under", {-300, 0});
        AddButton(canvas, "Half", {});
        AddButton(canvas, "Outside", {1200, 0});
    });
    EXPECT_THAT(Pressable(), ElementsAre("Under", "Half"));

    veil.raycastTarget = true;
    ASSERT_THAT(Pressable(), ElementsAre("Half"));
    Tap({-300, 0});
    Tap(Canvas::FromScreen(Interface::PressableControls()[0].pixel));
    EXPECT_THAT(heard, ElementsAre("Half"));
}

TEST_F(CanvasTest, AFlickGlidesAndNeitherItNorTheTapThatStopsItClicks) {
    ScrollView& view = MakeCarousel();
    const auto offset = [&] { return view.content->tf->LocalPosition().x; };
    EXPECT_THAT(Pressable(), ElementsAre("0", "1")) << "the window hides the rest";

    Drag({}, {-300, 0});
    Do(Event::Release, {-330, 0});
    EXPECT_NEAR(view.velocity.x, -1500, 150);
    Run(0.06f);
    const float stoppedAt = offset();
    EXPECT_LT(stoppedAt, -380);

    Tap({stoppedAt + 400, 0});
    Run(0.5f);
    EXPECT_EQ(offset(), stoppedAt);
    EXPECT_THAT(heard, ElementsAre("begin", "end"));

    Do(Event::Press, {stoppedAt + 400, 0});
    Do(Event::Release, {stoppedAt + 408, 0});
    EXPECT_EQ(heard.back(), "1") << "a slightly shaky tap is still a tap";
}

TEST_F(CanvasTest, AScrollViewGivesAtItsEndAndSpringsBack) {
    ScrollView& view = MakeCarousel();
    Drag({}, {450, 0});
    EXPECT_THAT(view.content->tf->LocalPosition().x, testing::AllOf(testing::Gt(50), testing::Lt(225)));

    view.Object().SetActive(false);
    EXPECT_THAT(heard, ElementsAre("begin", "end")) << "closing the panel ends the drag";
    view.Object().SetActive(true);
    Do(Event::Release, {450, 0});
    Run(1);
    EXPECT_NEAR(view.content->tf->LocalPosition().x, 0, 0.5f);
}

TEST_F(CanvasTest, AnImageCoversTheShareOfItsBoxThatIsFilled) {
    Image& image = *MakeCanvas([](GameObject& canvas) {
                        GameObject& gauge = canvas.AddChild("Gauge");
                        gauge.Add<RectTransform>(Vec2{600, 600});
                        gauge.Add<Image>();
                    }).GetInChildren<Image>();
    const struct {
        Image::Fill fill;
        float amount;
        float share;
        Vec2 centre;
    } cases[] = {
        {Image::Fill::FromLeft, 0.5f, 0.5f, {-150, 0}},
        {Image::Fill::FromLeft, 3, 1, {}},
        {Image::Fill::FromRight, 0.25f, 0.25f, {225, 0}},
        {Image::Fill::FromBottom, 0.5f, 0.5f, {0, -150}},
        {Image::Fill::ClockwiseFromTop, 0.125f, 0.125f, {100, 200}},
        {Image::Fill::ClockwiseFromTop, 0.75f, 0.75f, {50, -50}},
    };
    for (const auto& [fill, amount, share, centre] : cases) {
        image.fill = fill;
        image.SetFillAmount(amount);
        const auto& vertices = engine.Draw().vertices;
        float area = 0;
        Vec2 moment;
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return Canvas::FromScreen(vertices[i + n].position); };
            const float triangle = std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
            area += triangle;
            moment += (corner(0) + corner(1) + corner(2)) * (triangle / 3);
        }
        EXPECT_NEAR(area / (600 * 600), share, 0.001f) << amount;
        // The list's pixels are counted from the top.
        EXPECT_LT(Distance(moment / area, {centre.x, -centre.y}), 1) << amount;
    }
}

}  // namespace
}  // namespace engine
