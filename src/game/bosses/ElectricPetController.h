#pragma once

#include <array>
#include <span>

#include "game/bosses/ElectricPet.h"

namespace game {

class Enemy105;

/// The ring that circles the pet keeper. Each of its docks holds a pet, which goes out from there and comes back there;
/// the picture of a pet is shown at its dock while it is home. The more cloaks the hero has won, the more docks.
class ElectricPetController : public Component {
public:
    static constexpr int kMostDocks = 4;

    Enemy105* SCRT_ParentCharacter = nullptr;
    std::array<Transform*, kMostDocks> TF_ElectricPetDockList{};
    std::array<Transform*, kMostDocks> TF_JustImageElectricPetList{};

    /// Each arming of the boss makes the ring anew.
    void Init(float power);
    /// Sends every docked pet at the hero. Nothing, while any is out.
    void ThrowingPetsToThePlayer();
    /// Sets every docked pet off around the boss. Nothing, while any is out.
    void StandingAttack();
    /// Spins the ring up as the pets are about to go.
    void Whirl();
    void ReturnThrowingPet(int dock);

    bool PetsOut() const { return shootingAmount_ > 0; }
    int DockAmount() const { return dockAmount_; }
    float RotationSpeed() const { return controllerRotationSpeed_; }
    /// Where the pet of a dock goes next. The first goes for the hero; the others keep clear of the places taken.
    Vec2 SetPos(int dock);

    /// A point near the hero's x, at least `kApart` from each taken point if any of a bounded number of draws is.
    /// Otherwise the draw that stands farthest from the nearest taken point.
    static Vec2 DrawSpot(float heroX, std::span<const Vec2> taken);
    static constexpr float kApart = 10;

private:
    void InitDocks();
    void ResetThrowredElectricPetPosList();
    // The standing counterpart of SetPos, under the name that the pets' rules know it by.
    // NOLINTNEXTLINE(readability-identifier-naming)
    Vec2 setPosForStanding(int dock, float factor) const;
    /// Above the boss's feet, as when the pets are sent.
    void Gather();
    Routine IE_Rotation();
    Routine IE_ThrowingPetsToThePlayer();
    Routine IE_StandingAttack();
    Routine IE_Whirl();
    Routine WaitForThePets();
    void SendPet(int dock, ElectricPet::Mode mode);

    int dockAmount_ = 1;
    int shootingAmount_ = 0;
    float controllerRotationSpeed_ = 0;
    float atkPower_ = 0;
    std::array<Vec2, kMostDocks> throwredElectricPetPosList_{};
    RoutineHandle CO_Whirl;
};

}  // namespace game
