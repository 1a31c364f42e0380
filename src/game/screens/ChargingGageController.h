#pragma once

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace game {

/// The hero's charge, on the HUD. His strikes fill it and idleness drains it; full, it makes his next swipe his
/// weapon's special. It works only once he owns a helm, and never in the demonstration.
class ChargingGageController : public Component, public Singleton<ChargingGageController> {
public:
    static constexpr int kFull = 100;

    /// The whole gauge, shown while there is any charge.
    Transform* TF_Gage = nullptr;
    Image* IMG_Fill = nullptr;

    int chargingGage = 0;
    bool isReady = false;

    void Init();
    /// At the start of each of his strikes.
    void AddChargingGage();
    /// A special was used: the charge goes once his attack is over.
    void Reset();
    /// He took, dropped or threw his weapon.
    void ImmediatelyReset();

private:
    void DrawChargingGage();
    void HideGage();
    Routine IE_DecreaseChargingGage();
    Routine IE_Reset();
    Routine IE_ChargingReady();

    int currentUnlockedHelmNumber = 0;
    RoutineHandle CO_Reset;
    RoutineHandle CO_ChargingReady;
};

}  // namespace game
