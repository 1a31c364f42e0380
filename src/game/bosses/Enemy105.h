#pragma once

#include "game/bosses/GemBoss.h"

namespace game {

class ElectricPetController;

/// The second keeper of the gems: a tinkerer with a ring of electric pets around him. He sends them at the hero and,
/// when a blow finds him, sets them all off around himself. Until they are home again he only brawls.
class Enemy105 : public GadgetBoss {
public:
    ElectricPetController* SCRT_ElectricPetController = nullptr;

    Enemy105() : GadgetBoss(kSendThePets) {}

    /// His clip's signal that the pets may go.
    void ShootThrowingSpear() override;

private:
    static constexpr int kSendThePets = 6;

    std::string_view OpeningLine() const override;
    void SetUpGadget() override;
    /// A pet that is out cannot be sent again.
    bool GadgetIsBusy() const override;
    bool ArmedChoosesSignal() const override { return Random::OneIn(2); }
    void OnSignal() override;
    void Retaliate() override;
};

}  // namespace game
