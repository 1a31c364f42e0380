#pragma once

#include "game/enemies/styles/Mage.h"

namespace game {

/// The helmeted mage. Until the later areas he finishes a cast however often he is hit.
class Enemy12 : public Mage {
public:
    Enemy12() : Mage(0.6f) {}

    void Init(int slot, int weaponValue) override;

private:
    bool Panics(int hits) const override;
};

}  // namespace game
