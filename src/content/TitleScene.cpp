/*
 * Builds the title scene: a black canvas, the intro over it, and the Title script that is given
 * both the intro and the pictures it needs. The intro is a shot made of the dusk, the logo and the
 * cut through it, with a flash and a dark patch laid over the whole. A PropertyAnimator drives it
 * and calls back by event name to play sounds and to tell the Intro script that it has ended.
 */
#include "content/TitleScene.h"

#include "content/scenery/AreaLooks.h"
#include "content/screens/Widgets.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/core/Audio.h"
#include "game/core/Intro.h"
#include "game/core/Title.h"
#include "game/screens/LanguageData.h"

namespace content {
namespace {

constexpr float kHorizon = -324;
constexpr Vec2 kLogoCentre{0, 130};
/// The slope of the cut through the logo, along which the hero flies.
constexpr float kCutDegrees = 3.7f;

/// A picture at the size of its drawing, with its pivot on the point.
Image& AddDrawing(GameObject& parent, std::string name, std::string_view picture, Vec2 position = {}) {
    auto& image = parent.AddChild(std::move(name), position).Add<Image>();
    image.sprite = Picture(picture);
    return image;
}

void AddStars(GameObject& sky) {
    // The source starts from the same number at every build, so the stars always land in the same
    // places.
    RandomSource scatter(7);
    for (int star = 0; star < 70; ++star) {
        // The braces make x be drawn before y. Heights of 90 to 530 give opacities from about 0.17
        // up to 1, so adding or reordering a draw moves every star after it.
        const Vec2 point{scatter.Float(-940, 940), scatter.Float(90, 530)};
        const float size = scatter.Float(8, 20);
        // They fade into the glow of the horizon.
        AddImage(sky, "glow", {point, {size, size}}, kWhite.WithAlpha(point.y / 530));
    }
}

void BuildDusk(GameObject& dusk) {
    AddDrawing(dusk, "Sky", "ui/intro/dusk");
    AddStars(dusk);
    AddDrawing(dusk, "Mesas", "ui/intro/mesas", {0, kHorizon});
    // The patch is centred 150 below the horizon and is 300 high, so its upper edge lies exactly
    // on the horizon: -324 - 150 + 150 = -324.
    AddPatch(dusk, {{0, kHorizon - 150}, {2200, 300}}, kWhite).gradient = {Color::Hex(0x7A3F68), Palette::Ink};
    AddImage(dusk, "glow", {{0, kHorizon}, {2400, 150}}, Color::Hex(0xFFD596).WithAlpha(0.7f));
}

void BuildLogo(GameObject& logo) {
    AddDrawing(logo, "Letters", "ui/logo");
    GameObject& subtitle = logo.AddChild("Subtitle", {0, -176});
    AddPlate(subtitle, Plate::WhiteSlab, {{}, {520, 64}}).color = Color::Hex(0x1A1040);
    AddCaption(subtitle, "THE ZORRIN", {{}, {470, 58}}, {.size = 44, .heading = true, .spacing = 16});
}

void BuildCut(GameObject& cut) {
    // Turning the parent tilts the streak and the hero together, so the hero's position is
    // measured in the tilted frame.
    cut.SetLocalRotation(kCutDegrees);
    GameObject& streak = cut.AddChild("Streak");
    AddImage(streak, "glow", {{}, {2600, 220}}, Color::Hex(0xFF6A1A));
    AddImage(streak, "rule-double", {{}, {2400, 44}}, Palette::Gold);
    AddImage(streak, "rule-double", {{}, {2400, 20}});
    AddDrawing(cut, "Hero", "ui/intro/hero-leap", {0, -116});
}

void BuildIntro(GameObject& object) {
    GameObject& shot = object.AddChild("Shot");
    BuildDusk(shot.AddChild("Dusk"));
    BuildLogo(shot.AddChild("Logo", kLogoCentre));
    // The cut shares the logo's centre, so it passes through the middle of the letters whatever
    // its angle.
    BuildCut(shot.AddChild("Cut", kLogoCentre));
    AddDrawing(shot, "Hero", "ui/intro/hero-landed", {0, kHorizon}).tf->SetLocalScale({-1, 1});
    // The flash and the dark patch hang from the intro and not from the shot, so they still cover
    // the canvas if the shot is moved or scaled.
    Image& flash = AddPatch(object, kWholeCanvas, Color::Hex(0xFFD596));
    flash.tf->name = "Flash";
    flash.blend = Blend::Additive;
    AddPatch(object, kWholeCanvas, kBlack).tf->name = "Dark";

    auto& intro = object.Add<Intro>();
    // The event names must match those in the animation. The second callback keeps a reference to
    // the Intro script, which lives on the same object as the animator.
    object.Add<PropertyAnimator>("intro")
        .On("PlaySound", [](int number) { Audio::Play(Sfx{number}); })
        .On("EndOfIntro", [&intro] { intro.EndOfIntro(); });
    // The intro is left inactive once built; the Title script holds the pointer to it.
    object.SetActive(false);
}

}  // namespace

void BuildTitleScene(GameObject& scene) {
    scene.Add<LanguageData>();
    scene.Add<Audio>();
    GameObject& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    // This black patch is outside the intro, so it stays while the intro is inactive.
    AddPatch(canvas, kWholeCanvas, kBlack);
    GameObject& intro = canvas.AddChild("Intro");
    BuildIntro(intro);
    Title& title = scene.Add<Title>();
    title.GO_Intro = &intro;
    title.introSky = Picture("ui/intro/dusk");
    title.logo = Picture("ui/logo");
    // areaSkies needs room for kAreaCount entries, since each area's sky is stored at the area's
    // own index.
    for (int area = 0; area < kAreaCount; ++area) title.areaSkies[area] = SkyOfArea(area);
}

}  // namespace content
