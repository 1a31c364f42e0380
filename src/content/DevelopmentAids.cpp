/*
 * Puts up aids for development on request. AddDevelopmentAid maps each value of Aid to a template,
 * and instantiates it under Scene::Top() instead of a scene of the game. The log and the device id
 * each bring a canvas of their own with one label on it, while the speed test is a bare script.
 */
#include "content/DevelopmentAids.h"

#include "content/screens/Widgets.h"
#include "engine/scene/Scene.h"
#include "game/core/dev/DebugText.h"
#include "game/core/dev/ShowTestUID.h"
#include "game/core/dev/SpeedTest.h"

namespace content {
namespace {

constexpr int kOverEveryScreen = 100;
constexpr Lettering kLettering{.size = 30, .align = TextStyle::Align::Left, .outline = 3};

void BuildLog(GameObject& object) {
    auto& log = object.Add<DebugText>();
    log.canvas = &object.Add<Canvas>(kOverEveryScreen);
    log.TXT_Debug = &AddLabel(object, {{}, {1840, 800}}, kLettering);
    log.TXT_Debug->style.verticalAlign = TextStyle::VerticalAlign::Top;
    // The sign-in writes its line in Korean, whatever the device's language.
    log.TXT_Debug->style.font = Font::Korean;
}

void BuildDeviceId(GameObject& object) {
    object.Add<Canvas>(kOverEveryScreen);
    // The script goes on the label's own object, beside the text, and not on the object with the
    // canvas.
    AddLabel(object, {{0, -500}, {1840, 50}}, kLettering).Object().Add<ShowTestUID>();
}

}  // namespace

void AddDevelopmentAid(Aid aid) {
    GameObject& top = Scene::Top();
    // Only the log looks for an earlier instance; asking again for either of the others makes
    // another one.
    if (aid == Aid::Log && !DebugText::instance) top.Instantiate({"DebugText", BuildLog});
    if (aid == Aid::DeviceId) top.Instantiate({"ShowTestUID", BuildDeviceId});
    if (aid == Aid::SpeedTest) top.Instantiate({"SpeedTest", [](GameObject& object) { object.Add<SpeedTest>(); }});
}

}  // namespace content
