#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/attacks/Attack.h"

namespace game {

class ElectricPetController;

/// A pet of the pet keeper. Sent at the hero, it hops to him twice, or else it stays out beside its master; each time
/// it shows the reach of its zap, zaps, and at the end flies home to its dock. It hurts by distance, with no collider.
/// Values: the dock's number, 0 sent or 1 standing, two unused, and the power. Its target is the dock.
class ElectricPet : public Attack {
public:
    enum class Mode { Thrown, Standing };

    ElectricPet() : Attack(5, Target::Needed) {}

    Rigidbody* rb = nullptr;
    /// The circle of its reach.
    SpriteRenderer* SR_AttackZone = nullptr;
    ParticleSystem* PS_ElectricCircle = nullptr;
    /// The arcs that crackle while it zaps.
    GameObject* GO_Zap = nullptr;

    void Init(const Spawn& spawn) override;

private:
    Routine IE_MoveToThePlayer(int hops);
    Routine IE_StandingAttack();
    Routine IE_Attack();
    Routine IE_DestroyTimer();
    Routine FlyTo(Vec2 point);
    Routine FlyHome();
    void Zap();
    void ShowReach(bool shown);
    bool MasterLives() const;
    /// The pause between its steps, which grows shorter from cloak to cloak.
    static float Pause();

    Transform* TF_ParentDock = nullptr;
    int parentDockNumber = 0;
    ElectricPetController* SCRT_ElectricPetController = nullptr;
    float moveSpeed = 0;
};

}  // namespace game
