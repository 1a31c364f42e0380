/*
 * Builds a text plate on a canvas of its own and shows it for a fixed time. Each new text replaces
 * the last and restarts the one routine that counts down, fades the banner and switches it off.
 */
#include "platform/NoticeBanner.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kInFrontOfAll = 10'000;
constexpr Vec2 kSize{Canvas::kSize.x, 120};
constexpr Vec2 kMargins{120, 20};
constexpr float kShownSeconds = 12;
constexpr float kFadeSeconds = 0.5f;

void Build(GameObject& object, Label*& label) {
    object.Add<Canvas>(kInFrontOfAll);
    GameObject& plate = object.AddChild("Plate", {0, (Canvas::kSize.y - kSize.y) / 2});
    plate.Add<RectTransform>(kSize);
    plate.Add<Image>().color = Color::Hex(0x0D0E1F);

    GameObject& text = plate.AddChild("Text");
    text.Add<RectTransform>(kSize - kMargins);
    label = &text.Add<Label>();
    label->style.size = 36;
    // A notice may quote what the player wrote in a file.
    label->style.readsTags = false;
    label->color = Color::Hex(0xFFD45E);
}

}  // namespace

NoticeBanner& NoticeBanner::Make() {
    const Template recipe{"NoticeBanner",
                          [](GameObject& object) { Build(object, object.Add<NoticeBanner>().TXT_Notice); }};
    return *Scene::Top().Instantiate(recipe, false).Get<NoticeBanner>();
}

void NoticeBanner::Show(std::string text) {
    TXT_Notice->text = std::move(text);
    Object().SetActive(true);
    // Restarted, so that a notice that comes while another is showing gets its full time.
    RestartRoutine(CO_Show, IE_Show());
}

Routine NoticeBanner::IE_Show() {
    for (float left = kShownSeconds; left > 0; left -= Time::UnscaledDeltaTime()) {
        // Above one for most of the time, so the clamp keeps it opaque until the last half second:
        // with 0.25 seconds left, the opacity is 0.5.
        Object().opacity = Clamp01(left / kFadeSeconds);
        co_await NextFrame;
    }
    Object().SetActive(false);
}

}  // namespace platform
