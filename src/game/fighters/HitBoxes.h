#pragma once

#include "game/Game.h"

namespace game {

class EnemySelecter;
class Player;

// A hit box turns an attack that enters it into damage. Staying inside does not hit again.

class HitBoxForEnemy : public Component {
public:
    EnemySelecter* SCRT_EnemySelecter = nullptr;
    /// What a stun's marker follows.
    Transform* TF_CenterBone = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

class HitBoxForPlayer : public Component {
public:
    Player* SCRT_Player = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
