#include "content/bosses/GemBoss105.h"

#include "content/attacks/AttackParts.h"
#include "content/bosses/Ornaments.h"
#include "content/enemies/EnemyBody.h"
#include "engine/draw/Flipbook.h"
#include "engine/draw/TrailRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "game/bosses/ElectricPet.h"
#include "game/bosses/ElectricPetController.h"
#include "game/bosses/Enemy105.h"

namespace content {
namespace {

using enum Ornament::Mount;
using namespace OrnamentOrder;

constexpr int kOverAll = FigureOrder::kSwing + 1;
// Drawn around the pivot of his chest, where the ring turns.
constexpr Vec2 kRingCentre{0, 2};
constexpr float kZapFramesPerSecond = 24;
constexpr float kDockedPetScale = 0.75f;

// The docks are grandchildren of the ring, and each holds the picture of its pet while the pet is home.
void BuildRing(Enemy105& boss) {
    GameObject& ring = boss.Object().AddChild("ElectricPetController", kRingCentre);
    auto& controller = ring.Add<ElectricPetController>();
    controller.SCRT_ParentCharacter = &boss;
    boss.SCRT_ElectricPetController = &controller;
    AddSprite(ring.AddChild("Hoop"), Picture("bosses/pets/hoop"), boss.sortingLayer, FigureOrder::kTrail);

    GameObject& docks = ring.AddChild("Docks");
    for (int dock = 0; dock < ElectricPetController::kMostDocks; ++dock) {
        GameObject& place = docks.AddChild("Dock" + std::to_string(dock));
        GameObject& picture = place.AddChild("Pet");
        // Smaller at home than out, so that a full ring does not hide him.
        picture.SetLocalScale(kDockedPetScale);
        AddSprite(picture, Picture("bosses/pets/pet"), boss.sortingLayer, kOverAll);
        controller.TF_ElectricPetDockList[dock] = &place;
        controller.TF_JustImageElectricPetList[dock] = &picture;
    }
}

void DressPetKeeper(Enemy105& boss) {
    boss.Trail_Body->color = Color::Hex(0xFF4A5C);
    AddOrnament(boss, "bosses/pets/backpack", Shoulder, kBehindBody);
    AddOrnament(boss, "bosses/pets/goggles", Head, kOnBody);
    AddOrnament(boss, "bosses/pets/remote", NearHand, kOnNearArm);
    BuildRing(boss);
}

// It hurts by distance, so it needs no collider; its body only spins it.
void BuildPet(GameObject& object) {
    auto& pet = AddAttack<ElectricPet>(object);
    pet.rb = &object.Add<Rigidbody>(BodyDefinition{.kinematic = true, .gravityScale = 0, .angularDrag = 0});

    // Drawn as large as the zap's reach: the pet's range, and the hero's size.
    pet.SR_AttackZone =
        &AddSprite(object.AddChild("Reach"), Picture("bosses/pets/zap-warning"), SortingLayers::Warnings);

    AddParticles(object, "wake-enemy");
    AddSprite(object.AddChild("Shell"), Picture("bosses/pets/pet"), SortingLayers::Shots, 1);

    pet.GO_Zap = &object.AddChild("Zap");
    auto& arcs = pet.GO_Zap->Add<Flipbook>("bosses/pets/zap", kZapFramesPerSecond);
    arcs.sortingLayer = SortingLayers::Shots;

    auto& sparks = object.Add<ParticleSystem>("bosses/pet-zap");
    sparks.playOnEnable = false;
    sparks.sortingLayer = SortingLayers::Effects;
    pet.PS_ElectricCircle = &sparks;
}

}  // namespace

// Four pets at most go out at a time; the spares cover a second ring while the last one's pets fade.
void DefineGemBoss105(Pool& pool) {
    DefineEnemy<Enemy105>(pool, Kind::Enemy105, 105, 1, DressPetKeeper);
    pool.Define(Kind::ElectricPet, 8, {"ElectricPet", BuildPet});
}

}  // namespace content
