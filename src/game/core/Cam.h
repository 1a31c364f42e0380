#pragma once

#include "game/Game.h"

namespace engine {
class Camera;
}

namespace game {

/// The camera's rig. It trails the hero sideways, so its x is how far the stage has scrolled.
class Cam : public Component, public Singleton<Cam> {
public:
    static constexpr float kHeight = 7;

    /// On a child of the rig, which the shakes push about.
    Camera* cam = nullptr;
    float defaultZoomAmount = 0;
    float targetZoomAmount = 0;
    /// The view's top right corner as the game begins: x is its half width, y the height of its top edge.
    Vec2 screenSize;

    static float X() { return instance->tf->Position().x; }

    /// Also ends any slow motion.
    void Init();
    static void Shake(float duration, float mag);
    void ZoomInAndOutForCharacterDie(Transform& TF_Target, bool slowmotionOff);

    void Awake() override;
    void FixedUpdate() override;

private:
    Routine IE_Shake(float duration, float mag);
    Routine IE_ZoomInAndOutForCharacterDie(Transform* TF_Target, bool slowmotionOff);
};

}  // namespace game
