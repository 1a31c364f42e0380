/*
 * Builds the whole main scene in code. BuildMainScene first sets which physics layers meet, then
 * adds one child object after another and hands each to its builder: shared catalogues, managers,
 * the pool of templates, the camera, the floor, the backdrop, the hero and the screens. The pool's
 * templates come from Define functions, which only need the Pool component to exist. Later
 * builders rely on what earlier ones added, so a new piece belongs after everything it links to.
 */
#include "content/MainScene.h"

#include "content/PictureLists.h"
#include "content/attacks/AttackKinds.h"
#include "content/attacks/GemKind.h"
#include "content/bosses/ChallengeBosses.h"
#include "content/bosses/GemBoss105.h"
#include "content/bosses/GemBosses104And106.h"
#include "content/bosses/GemBosses107And108.h"
#include "content/bosses/MechBombs.h"
#include "content/effects/EffectKinds.h"
#include "content/enemies/EnemyKinds.h"
#include "content/fighters/Gear.h"
#include "content/fighters/Hero.h"
#include "content/fighters/Orbs.h"
#include "content/fighters/Weapons.h"
#include "content/scenery/Backdrop.h"
#include "content/scenery/Stones.h"
#include "content/screens/AdCard.h"
#include "content/screens/Screens.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Physics.h"
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/LevelController.h"
#include "game/core/Pool.h"
#include "game/core/QuestManager.h"
#include "game/core/SystemButtonController.h"
#include "game/core/TouchEvent.h"
#include "game/core/data/AllEquipInfo.h"
#include "game/core/data/AnimClips.h"
#include "game/screens/LanguageData.h"

namespace content {
namespace {

// Wider than anyone will travel, and deep enough that the fastest fall cannot pass through it in one step.
constexpr Vec2 kFloorSize{2e7f, 20};

// Hit boxes are paired only with the other side's attacks, so the layer decides whom a shot can
// hurt. An attack that changes sides must therefore change its layer too.
void SetUpLayers() {
    Physics::LetMeet(Layers::Floor, Layers::Bodies);
    Physics::LetMeet(Layers::Floor, Layers::Gems);
    Physics::LetMeet(Layers::HeroHitBox, Layers::EnemyAttacks);
    Physics::LetMeet(Layers::HeroHitBox, Layers::Pickups);
    Physics::LetMeet(Layers::HeroHitBox, Layers::Gems);
    Physics::LetMeet(Layers::EnemyHitBoxes, Layers::HeroAttacks);
}

void BuildCatalogues(GameObject& object) {
    object.Add<LanguageData>();
    object.Add<Audio>();
    object.Add<AllEquipInfo>();
    object.Add<AnimClips>();
    // This throws AssetError when a folder holds too few pictures, which ends the build before any
    // manager or template is made.
    FillPictureLists(object.Add<Sprites>());
}

void BuildManagers(GameObject& object) {
    object.Add<GM>();
    object.Add<Generator>();
    object.Add<TouchEvent>();
    object.Add<LevelController>();
    object.Add<HiddenLevelController>();
    object.Add<QuestManager>();
    object.Add<SystemButtonController>();
}

// The camera is a child of the rig, so it follows wherever the rig is moved. Its view starts at
// the default zoom, copied once here; a later change to defaultZoomAmount does not reach it by
// itself.
void BuildCamera(GameObject& rig) {
    const Data& tuning = Assets::Table("tuning/camera.toml");
    rig.SetLocalPosition({0, Cam::kHeight});
    rig.Add<SmoothMotion>();
    auto& cam = rig.Add<Cam>();
    cam.defaultZoomAmount = tuning["defaultZoomAmount"].Float();
    cam.targetZoomAmount = tuning["targetZoomAmount"].Float();
    cam.cam = &rig.AddChild("Camera").Add<Camera>();
    cam.cam->orthographicSize = cam.defaultZoomAmount;
}

void BuildFloor(GameObject& floor) {
    floor.tag = Tags::Floor;
    // The offset lowers the box by half its height, so that its top face lies at y = 0: with a
    // height of 20 the centre is at -10, and the box runs from -20 to 0.
    AddSolid<BoxCollider>(floor, kFloorSize, Layers::Floor).offset = {0, -kFloorSize.y / 2};
}

void BuildPool(GameObject& object) {
    auto& pool = object.Add<Pool>();
    // Equipment on the floor gets a container under the pool's own object.
    pool.TF_EquipContainerOnFloor = &object.AddChild("EquipOnFloor");
    DefineStones(pool);
    DefineWeapons(pool);
    DefineThrownGear(pool);
    DefineEnemies(pool);
    DefineChallengeBosses(pool);
    DefineGemBosses104And106(pool);
    DefineGemBoss105(pool);
    DefineGemBosses107And108(pool);
    DefineMechBombs(pool);
    DefineGem(pool);
    DefineEffects(pool);
    DefineShots(pool);
    DefineLightningStrikes(pool);
    DefineStuns(pool);
    DefineBeads(pool);
}

}  // namespace

// In this order, because each piece links itself to the managers that were made before it.
void BuildMainScene(GameObject& scene) {
    SetUpLayers();
    BuildCatalogues(scene.AddChild("Catalogues"));
    BuildManagers(scene.AddChild("Managers"));
    BuildPool(scene.AddChild("Pool"));
    BuildCamera(scene.AddChild("CameraRig"));
    BuildFloor(scene.AddChild("Floor"));
    BuildBackdrop(scene.AddChild("Backdrop"));
    BuildHero(scene.AddChild("Player"));
    // The orbs are given the scene itself, not a child made for them, and the ads take no object
    // at all.
    BuildOrbs(scene);
    BuildScreens(scene.AddChild("Canvas"));
    BuildAds();
}

}  // namespace content
