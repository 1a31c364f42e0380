#pragma once

#include "game/enemies/styles/Leaper.h"

namespace game {

/// The first of the area bosses: a helmeted leaper with a sword, an axe, a spear or a hammer.
class Enemy10 : public Leaper {
public:
    /// `weaponID` is the first weapon of his family, 1 to 4. Each family's appearances are counted apart.
    void Init(int slot, int weaponID) override;
    void Damaged(const AttackInfo& attackInfo) override;

private:
    bool LeapsFromAfar() const override;
};

}  // namespace game
