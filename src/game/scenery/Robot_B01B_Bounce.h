#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/Game.h"

namespace game {

/// A harmless robot that rolls up, shoots itself at the hero, bounces about the view and stands up again.
class Robot_B01B_Bounce : public Component {
public:
    static constexpr std::string_view kWait = "Wait";
    static constexpr std::string_view kRollUp = "Robot_B01B_BounceTransFormBall";
    static constexpr std::string_view kStandUp = "Robot_B01B_BounceStandUp";

    Animator* at = nullptr;
    Rigidbody* rb = nullptr;

    void Start() override { MovingStart(); }
    void OnCollisionEnter(const Collision& collision) override;

    void MovingStart();

private:
    bool CanStandUp() const;

    Routine CO_MovingRobot();
    Routine CO_CheckBounce();
    Routine CO_ShotMovingWhenIReadyToStandUp();

    bool readyToStandUp = false;
};

}  // namespace game
