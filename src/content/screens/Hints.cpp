/*
 * Builds the four hints: a finger to be tapped, and three panels that play one or two little films
 * each. AddHint makes the screen, lets it hold the game and files it with GM under its enum value,
 * and then BuildFingerHint or BuildPanel fills it. Since the game stands still meanwhile, every
 * animator here runs on real time. GM::instance must exist before the call, and its list needs a
 * place for each hint, because at() throws when the index is out of range.
 */
#include "content/screens/Hints.h"

#include "content/screens/Widgets.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/core/GM.h"
#include "game/scenery/OnlyDeActiveForButton.h"
#include "game/screens/Entrance.h"
#include "game/screens/HowToControl.h"

namespace content {
namespace {

/// A little film, in which a finger shows a move and the hero answers it.
struct Lesson {
    std::string_view caption;
    /// In assets/clips/props. All of them direct the same cast.
    std::string film;
};

constexpr float kFloorY = -130;
constexpr float kLessonPitch = 740;

GameObject& AddPart(GameObject& parent, std::string name, std::string_view picture, Vec2 position = {}) {
    GameObject& object = AddDrawing(parent, std::move(name), picture).Object();
    object.SetLocalPosition(position);
    return object;
}

/// The body shows one pose at a time, the first to begin with.
void BuildActor(GameObject& actor, std::initializer_list<std::pair<std::string, std::string_view>> poses) {
    AddIcon(actor, Picture("fighter/shadow"), {{0, -4}, {190, 30}});
    GameObject& body = actor.AddChild("Body");
    // A pose is shown if its name equals the first one's, so the names within one actor must
    // differ or two poses would show together.
    for (const auto& [name, picture] : poses) AddPart(body, name, picture).SetActive(name == poses.begin()->first);
}

void BuildGauge(GameObject& gauge) {
    constexpr Vec2 kInside{386, 24};
    AddImage(gauge, "glow", {{}, {620, 130}}, Palette::Gold).tf->name = "Glow";
    AddBar(gauge, {{}, {396, 32}});
    // The pivot is at the bar's left end, and the plate is shifted back by half its width.
    // Stretching Charge along x therefore fills the bar from the left: at a scale of 0.5 it covers
    // -193 to 0.
    GameObject& charge = gauge.AddChild("Charge", {-kInside.x / 2, 0});
    AddPlate(charge, Plate::GoldSlab, {{kInside.x / 2, 0}, kInside});
    gauge.SetActive(false);
}

void AddRipple(GameObject& parent) {
    GameObject& ripple = AddImage(parent, "ring", {{}, {150, 150}}, Palette::Ivory).Object();
    ripple.name = "Ripple";
    ripple.opacity = 0;
}

void BuildLesson(GameObject& stage, const Lesson& lesson) {
    AddPart(stage, "Backdrop", "ui/hints/stage");
    BuildGauge(stage.AddChild("Gauge", {0, 178}));

    GameObject& enemy = stage.AddChild("Enemy", {0, kFloorY});
    // A negative x scale mirrors the enemy, so it looks the other way.
    enemy.SetLocalScale({-1, 1});
    BuildActor(enemy, {{"Ready", "ui/hints/enemy-ready"}, {"Hit", "ui/hints/enemy-hit"}});

    // Hero and enemy both start at the middle of the stage. Their places along the floor are left
    // to the film.
    GameObject& hero = stage.AddChild("Hero", {0, kFloorY});
    // The aura and the slash are added before the body, which keeps them behind the hero.
    GameObject& aura = AddImage(hero, "glow", {{10, 80}, {330, 330}}, Palette::Gold).Object();
    aura.name = "Aura";
    aura.opacity = 0;
    AddPart(hero, "Slash", "ui/hints/slash", {70, 100}).opacity = 0;
    BuildActor(hero,
               {{"Ready", "ui/hints/hero-ready"}, {"Leap", "ui/hints/hero-leap"}, {"Strike", "ui/hints/hero-strike"}});

    GameObject& spark = stage.AddChild("Spark", {0, kFloorY + 100});
    AddIcon(spark, Picture("effects/hot/burst"), {{}, {170, 170}});
    // Hidden by its size and not by opacity like the aura or the streak, so a film has to scale it
    // up to show it.
    spark.SetLocalScale(0);
    AddPart(stage, "Streak", "ui/hints/streak").opacity = 0;
    AddRipple(stage);
    AddPart(stage.AddChild("Finger"), "Hand", "ui/finger").SetLocalScale(0.72f);
    stage.Add<PropertyAnimator>(lesson.film).usesRealTime = true;
}

/// Every hint holds the game still for as long as it is up.
GameObject& AddHint(GameObject& canvas, GM::Hint hint, std::string name) {
    GameObject& screen = AddScreen(canvas, std::move(name));
    screen.Add<TimeHold>();
    // Filed under the enum's number, so the order of GM::Hint and the size of this list belong
    // together.
    GM::instance->GO_HowToContol.at(static_cast<std::size_t>(hint)) = &screen;
    return screen;
}

// A tap anywhere closes it, but not at once: it opens in the middle of a fight.
void BuildPanel(GameObject& screen, std::initializer_list<Lesson> lessons) {
    AddVeil(screen, 0.66f);
    GameObject& card = screen.AddChild("Card", {0, 50});
    card.Add<Entrance>(Vec2{0, -60}, 0.9f);
    const auto count = static_cast<float>(lessons.size());
    // One lesson gives a card 800 wide, and two give 1540.
    AddPlate(card, Plate::Panel, {{}, {kLessonPitch * count + 60, 670}});
    // Centres the row: a single lesson lies at 0, and two lie at -370 and 370.
    float x = -kLessonPitch * (count - 1) / 2;
    for (const Lesson& lesson : lessons) {
        AddCaption(card, lesson.caption, {{x, 250}, {680, 90}}, {.size = 62, .heading = true, .spacing = 2});
        BuildLesson(card.AddChild("Lesson", {x, -55}), lesson);
        x += kLessonPitch;
    }

    auto& closer = screen.Add<OnlyDeActiveForButton>();
    closer.timer = 1;
    closer.GO_afterDoneTimer = &AddPrompt(screen, "tap to continue", {0, -370});
    // Added last and as large as the canvas, so it lies over the card and catches a tap anywhere.
    // The screen's name keeps the buttons apart, as in "SwipeHintClose".
    closer.btn = &AddButton(screen, screen.name + "Close", kWholeCanvas, [&closer] { closer.DeActive(); });
    // Off to begin with, so a tap meant for the fight cannot close the panel as it opens. The
    // closer holds the button and the prompt for when its time is up.
    closer.btn->interactable = false;
}

void BuildFingerHint(GameObject& screen) {
    auto& hint = screen.Add<HowToControl>();
    GM::instance->SCRT_HowToControl = &hint;
    AddVeil(screen, 0.22f);

    // The caption is not a child of the finger's button, so the two can be placed separately.
    hint.TF_Caption = &screen.AddChild("Caption");
    AddPlate(*hint.TF_Caption, Plate::NavySlab, {{}, {460, 84}});
    hint.TXT_HowToControl = &AddLabel(*hint.TF_Caption, {{}, {400, 76}}, {.size = 52, .heading = true});

    // The button's square is 260 wide and the ring 220, so a tap up to 20 units outside the ring's
    // sides still counts.
    GameObject& target = AddButton(screen, "Finger", {{}, {260, 260}}, [&hint] { hint.PushedFingerImage(); }).Object();
    AddImage(target, "ring-thin", {{}, {220, 220}}, Palette::Gold);
    AddRipple(target);
    AddDrawing(target, "Finger", "ui/finger").raycastTarget = true;
    target.Add<PropertyAnimator>("hint-finger").usesRealTime = true;
    hint.TF_FingerPositionController = &target;
}

}  // namespace

// When two are up at once, the one in front is closed first. Any tap closes a panel, so the finger lies at the back.
void BuildHints(GameObject& canvas) {
    using enum GM::Hint;
    GM::instance->hintPicture = Picture("ui/hints/stage");
    // Added before the panels, which puts it behind them.
    BuildFingerHint(AddHint(canvas, Finger, "FingerHint"));
    BuildPanel(AddHint(canvas, Controls, "ControlsHint"), {{"Tap To Move", "hint-move"}, {"Attack", "hint-attack"}});
    BuildPanel(AddHint(canvas, Swipe, "SwipeHint"), {{"Swipe Attack", "hint-swipe"}});
    BuildPanel(AddHint(canvas, Charge, "ChargeHint"), {{"Attack", "hint-charge"}, {"Charging Attack", "hint-special"}});
}

}  // namespace content
