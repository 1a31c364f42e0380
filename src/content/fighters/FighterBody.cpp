/*
 * Turns a fighter's bare script into a whole body: physics trunk, hit box, attack zone, ragdoll,
 * drawn figure and dash trail. BuildFighterBody settles the sorting layer first, because IsHero
 * reads the fighter's side from it and the builders ask IsHero which layers, tags and colours to
 * use. The tuning comes next, since the trunk takes its gravity and the looks take their colour
 * from the fields it fills. The builders pass their results on through the fighter, whose pointers
 * they set as they go.
 */
#include "content/fighters/FighterBody.h"

#include "engine/draw/TrailRenderer.h"
#include "game/core/Palette.h"
#include "game/core/data/Sprites.h"
#include "game/enemies/TypeOfEnemy.h"
#include "game/fighters/CenterBone.h"
#include "game/fighters/GroundShadow.h"
#include "game/fighters/TriggerForAnim.h"
#include "game/fighters/rig/AttackWarning.h"
#include "game/fighters/rig/Cloak.h"
#include "game/fighters/rig/Figure.h"
#include "game/fighters/rig/SwingTrail.h"

namespace content {
namespace {

constexpr Vec2 kChest{0, 2};
constexpr Vec2 kBodySize{1, 4};
constexpr Vec2 kFeetSize{0.8f, 0.4f};
constexpr Vec2 kHitBoxSize{3, 4};
constexpr float kShadowWidth = 4;
/// The shoulders of the dome over a blow's reach and the ends of a lane, in the units of their drawings: half of each
/// picture, so that they take up to half of the reach each way.
constexpr float kWarningCorner = 72;

// The common start for the ragdoll's bodies. BuildRagdoll copies it for each point and changes
// only the mass.
constexpr BodyDefinition kLimb{.drag = 0.1f, .angularDrag = 8, .material = {.friction = 0.7f, .bounce = 0.4f}};

// BuildRagdoll reads one row for each of the kRigPointCount points, so a new point needs a row at
// its own index.
struct RagdollPoint {
    const char* name;
    float radius;
    float mass;
};

/// By `RigPoint`.
constexpr RagdollPoint kPoints[] = {{"CenterBone", 0.28f, 3}, {"Head", 0.44f, 1.5f},     {"NearHand", 0.16f, 0.4f},
                                    {"FarHand", 0.16f, 0.4f}, {"NearFoot", 0.14f, 0.6f}, {"FarFoot", 0.14f, 0.6f}};

// A limit on the distance between two points of the ragdoll. Between the two lengths they move
// freely: the near foot may be anywhere from 1.9 to 2.75 units from the centre.
struct Tie {
    RigPoint from;
    RigPoint to;
    float shortest;
    float longest;
};

// The shortest lengths are what keep a corpse from folding into a heap.
constexpr Tie kTies[] = {
    {kHead, kCentre, 1.3f, 1.42f},    {kNearHand, kCentre, 0.5f, 2.1f}, {kFarHand, kCentre, 0.8f, 2.1f},
    {kNearHand, kHead, 0.6f, 2.1f},   {kFarHand, kHead, 0.6f, 1.9f},    {kNearFoot, kCentre, 1.9f, 2.75f},
    {kFarFoot, kCentre, 2.3f, 2.85f}, {kNearFoot, kHead, 2.9f, 4.2f},   {kFarFoot, kHead, 3.3f, 4.2f},
};

/// A fighter's row of the tuning table, with the common values behind it.
class Tuning {
public:
    // AllowOnly lists the keys that a fighter's row may hold. A new key that fighters are to set
    // for themselves must be added here as well as read below.
    explicit Tuning(std::string_view name) : own_(File()["fighters"][name]) {
        own_.AllowOnly({"hp", "power", "speed", "gravity", "scale", "hitSize", "range", "color", "eye", "bulk", "cloak",
                        "areaShare"});
    }

    // The fighter's own row wins, and "everyone" supplies what it leaves out. The choice is made
    // key by key: a row that sets only "hp" still takes its speed and colour from "everyone".
    const Data& operator[](std::string_view key) const { return own_.Find(key) ? own_[key] : File()["everyone"][key]; }

private:
    static const Data& File() { return Assets::Table("tuning/fighters.toml"); }

    // Refers into the loaded table and holds no copy, so the table must outlive this object.
    const Data& own_;
};

// Reads the side from the sorting layer, not from the script's type, so the answer is right only
// after BuildFighterBody has set that layer.
bool IsHero(const Humanoid& fighter) {
    return fighter.sortingLayer == SortingLayers::Player;
}

// The renderer takes the fighter's own sorting layer, so the parts of one fighter are told apart
// by their order alone.
template <class T>
T& AddRenderer(GameObject& object, const Humanoid& fighter, int order) {
    T& renderer = object.Add<T>();
    renderer.sortingLayer = fighter.sortingLayer;
    renderer.sortingOrder = order;
    return renderer;
}

// Must run before the builders: BuildTrunk reads characterGravity, and BuildLooks and
// BuildDashTrail read characterColor.
void ApplyTuning(Humanoid& fighter, const Tuning& tuning) {
    fighter.maxHP = tuning["hp"].Float();
    fighter.basicAtkPower = tuning["power"].Int();
    fighter.runningSpeed = tuning["speed"].Float();
    fighter.characterGravity = tuning["gravity"].Float();
    fighter.characterScale = tuning["scale"].Float();
    fighter.characterColor = tuning["color"].Colour();
    fighter.hitSize = tuning["hitSize"].Float();
    fighter.basicAttackRangeWidth = tuning["range"].At(0).Int();
    fighter.basicAttackRangeHeight = tuning["range"].At(1).Int();
    // For a fighter who is no TypeOfEnemy the cast gives null, and "areaShare" is not read at all.
    if (auto* enemy = dynamic_cast<TypeOfEnemy*>(&fighter)) enemy->enemyHpMultiplyForArea = tuning["areaShare"].Float();
}

void BuildTrunk(Humanoid& fighter) {
    GameObject& root = fighter.Object();
    root.sortsAsOne = true;
    // With the rotation fixed, blows and collisions can push the trunk but not tip it over.
    fighter.rb = &root.Add<Rigidbody>(
        BodyDefinition{.gravityScale = fighter.characterGravity, .fixedRotation = true, .material = {.friction = 1}});
    fighter.col = &AddSolid<BoxCollider>(root, kBodySize);
    // The box is 4 high and its centre lies at 2, so its lower edge is at 0, the height of the
    // root itself.
    fighter.col->offset = kChest;

    GameObject& feet = root.AddChild("Feet");
    // This box is centred on the root and 0.4 high, so it reaches 0.2 below the trunk and can
    // overlap the floor he stands on. At 0.8 wide it is narrower than the trunk, which keeps it
    // clear of a wall at his side.
    AddTrigger<BoxCollider>(feet, kFeetSize, Layers::Bodies);
    fighter.SCRT_OnTheFloorSensor = &feet.Add<OnTheFloorSensor>();

    GameObject& hitBox = root.AddChild("HitBox", kChest);
    hitBox.tag = IsHero(fighter) ? Tags::Player : Tags::Enemy;
    fighter.COL_HitBox =
        &AddTrigger<BoxCollider>(hitBox, kHitBoxSize, IsHero(fighter) ? Layers::HeroHitBox : Layers::EnemyHitBoxes);

    fighter.TF_Shadow = &root.AddChild("Shadow");
    fighter.TF_Shadow->Add<GroundShadow>(kShadowWidth);
}

void BuildAttackZone(Humanoid& fighter) {
    const Layer layer = IsHero(fighter) ? Layers::HeroAttacks : Layers::EnemyAttacks;
    fighter.TF_AttackZone = &fighter.Object().AddChild("AttackZone", kChest);
    GameObject& zone = fighter.TF_AttackZone->AddChild("Zone");
    // Box and circle sit on one object and share one AttackInfo, so a blow carries the same values
    // whichever shape delivers it.
    fighter.COL_AttackZone = &AddTrigger<BoxCollider>(zone, Vec2{1, 1}, layer);
    fighter.COL_AttackZoneCircle = &AddTrigger<CircleCollider>(zone, 1.f, layer);
    fighter.SCRT_AttackInfo = &zone.Add<AttackInfo>();
    // Comes after both colliders are assigned, since the fighter reaches them through these
    // pointers.
    fighter.AttackZoneColOff();
    // The hero's zone is complete here. He gets no warning, and AT_AttackZone is not set for him.
    if (IsHero(fighter)) return;

    auto& warning = zone.Add<AttackWarning>();
    // Rim and core start without a picture. The three shapes below each hold a pair for them, the
    // rim's picture first.
    warning.SR_Rim = &AddSprite(zone, nullptr, SortingLayers::Warnings);
    warning.SR_Core = &AddSprite(zone.AddChild("Core"), nullptr, SortingLayers::Warnings);
    warning.SR_Rim->border = warning.SR_Core->border = kWarningCorner;
    const auto& shapes = Sprites::instance->etcSpriteList;
    warning.dome = {shapes[Sprites::Etc::BoxWarning], Picture("fighter/warning-box-core"), SpriteRenderer::Fit::Slice};
    warning.lane = {Picture("fighter/warning-lane"), Picture("fighter/warning-lane-core"), SpriteRenderer::Fit::Tile};
    // A circle fills with a copy of itself, which grows from the middle.
    warning.circle = {shapes[Sprites::Etc::CircleWarning], shapes[Sprites::Etc::CircleWarning]};
    fighter.AT_AttackZone = &warning;
}

void BuildRagdoll(Humanoid& fighter, GameObject& rig) {
    for (int i = 0; i < kRigPointCount; ++i) {
        GameObject& point = rig.AddChild(kPoints[i].name);
        // A fresh copy for each point, so that one point's mass does not carry over to the next.
        BodyDefinition body = kLimb;
        body.mass = kPoints[i].mass;
        fighter.at->points[i] = &point;
        fighter.RB_IKList[i] = &point.Add<Rigidbody>(body);
        AddSolid<CircleCollider>(point, kPoints[i].radius);
    }
    // The ties wait until all the points exist, since each one needs the bodies at both of its
    // ends.
    for (const Tie& tie : kTies)
        fighter.RB_IKList[tie.from]->TieTo(*fighter.RB_IKList[tie.to], tie.shortest, tie.longest);
    fighter.IKDynamicOn(false);

    const auto& points = fighter.at->points;
    fighter.TF_CenterBone = points[kCentre];
    fighter.TF_CenterBone->Add<CenterBone>().rb = fighter.RB_IKList[kCentre];
    fighter.TF_Head = points[kHead];
    fighter.TF_Boots = {points[kNearFoot], points[kFarFoot]};
    // The near hand holds things through a child of its own, while the far hand's entry is the
    // point itself. The child also serves as the animator's weapon holder.
    fighter.TF_InHands = {&points[kNearHand]->AddChild("InHand"), points[kFarHand]};
    fighter.at->TF_WeaponHolder = fighter.TF_InHands[kNear];
}

// Needs fighter.at and TF_InHands, so it must come after BuildRagdoll.
void BuildLooks(Humanoid& fighter, GameObject& rig, const Tuning& tuning) {
    auto& figure = AddRenderer<Figure>(rig, fighter, FigureOrder::kBody);
    figure.at = fighter.at;
    figure.eyeColor = tuning["eye"].Colour();
    figure.bulk = tuning["bulk"].Float();
    figure.outlined = IsHero(fighter);
    figure.helm.color = Lerp(fighter.characterColor, Palette::Ink, 0.5f);
    fighter.SR_BodyParts = &figure;
    // Helm, bracers and boots are members of the figure, not components of their own, so these
    // pointers are good only as long as the figure lives.
    fighter.SR_Helm = &figure.helm;
    fighter.SR_Bracers = &figure.bracers;
    fighter.SR_Boots = &figure.boots;
    AddRenderer<FigureFront>(rig, fighter, FigureOrder::kNearArm).figure = &figure;
    AddRenderer<LimbSwoosh>(rig, fighter, FigureOrder::kSwing).at = fighter.at;
    fighter.SR_InHand = &AddSprite(*fighter.TF_InHands[kNear], nullptr, fighter.sortingLayer, FigureOrder::kSwing);

    // The cloak has to stay the last step: anything added after this return would be missing from
    // fighters without one.
    if (!tuning["cloak"].Bool()) return;
    fighter.SCRT_Cloak = &AddRenderer<Cloak>(rig, fighter, FigureOrder::kCloak);
    fighter.SCRT_Cloak->at = fighter.at;
}

void BuildDashTrail(Humanoid& fighter) {
    auto& trail = AddRenderer<TrailRenderer>(fighter.Object().AddChild("Trail", kChest), fighter, FigureOrder::kTrail);
    trail.sprite = Picture("fighter/dash");
    trail.color = IsHero(fighter) ? Palette::Gold : fighter.characterColor.WithAlpha(0.7f);
    trail.time = 0.16f;
    trail.width = 0.8f;
    fighter.Trail_Body = &trail;
}

void BuildRig(Humanoid& fighter, const Tuning& tuning) {
    // A fighter faces left at a positive scale, while poses and pictures face right.
    GameObject& rig = fighter.Object().AddChild("Rig");
    // Mirrors everything under the rig. At a root scale of 1 a drawing that faces right comes out
    // facing left; at -1 the two mirrorings cancel and it faces right.
    rig.SetLocalScale({-1, 1});
    fighter.at = &rig.Add<FighterAnimator>();

    auto& relay = rig.Add<TriggerForAnim>();
    relay.body = &fighter;
    // Both casts are tried, and one that does not fit the fighter's type leaves a null pointer in
    // the relay.
    relay.SCRT_Player = dynamic_cast<Player*>(&fighter);
    relay.SCRT_Enemy = dynamic_cast<TypeOfEnemy*>(&fighter);
    fighter.at->SCRT_TriggerForAnim = &relay;

    BuildRagdoll(fighter, rig);
    BuildLooks(fighter, rig, tuning);
}

}  // namespace

void BuildFighterBody(Humanoid& fighter, std::string_view name) {
    const Tuning tuning(name);
    // Any script that is not a Player lands on the enemy layer, and with it come the enemy's tags,
    // collision layers and attack warning.
    fighter.sortingLayer = dynamic_cast<Player*>(&fighter) ? SortingLayers::Player : SortingLayers::Enemy;
    ApplyTuning(fighter, tuning);
    BuildTrunk(fighter);
    BuildAttackZone(fighter);
    BuildRig(fighter, tuning);
    BuildDashTrail(fighter);
}

}  // namespace content
