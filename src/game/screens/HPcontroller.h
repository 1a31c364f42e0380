#pragma once

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace game {

/// A bar of hit points. A hit shakes it, and what the hit took stays for a moment before it fades.
class HPcontroller : public Component {
public:
    Image* IMG_HP = nullptr;
    /// Behind it: the hit points before the hit.
    Image* IMG_HP_BG = nullptr;

    void ShowHP(float lastHP, float hp, float range);
    /// Shows the bar full, and still.
    void Refill();
    /// Empties and hides the bar.
    void ResetGage();

    void Awake() override;

protected:
    static constexpr float kShake = 20;

    explicit HPcontroller(float upwardShake) : upwardShake_(upwardShake) {}

private:
    Routine IE_ShowHP();
    Routine IE_SplashEffect();
    void Settle();

    float upwardShake_;
    Vec2 orgPos_;
    RoutineHandle co_;
};

class HPcontrollerForPlayer : public HPcontroller, public Singleton<HPcontrollerForPlayer> {
public:
    HPcontrollerForPlayer() : HPcontroller(0) {}
};

/// Shared by all strong enemies: it shows the one who was hit last.
class HPcontrollerForEnemy : public HPcontroller, public Singleton<HPcontrollerForEnemy> {
public:
    HPcontrollerForEnemy() : HPcontroller(kShake) {}
};

}  // namespace game
