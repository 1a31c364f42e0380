/*
 * A brawler whose trick is an even choice between a dash punch and a plain dash.
 */
#pragma once

#include "game/enemies/styles/Brawler.h"

namespace game {

/// The first of the brawlers.
class Enemy13 : public Brawler {
public:
    Enemy13() : Brawler(0.6f) {}

    void Init(int slot, int /*weaponValue*/) override { ArmBrawler(slot, kAppearanceEntry); }

private:
    // Must differ from the other bosses' entries, or their appearances would be counted together.
    static constexpr int kAppearanceEntry = 6;
    static constexpr float kDashSpeed = 200;

    void Trick() override { Random::OneIn(2) ? DashPunch() : Dash(kDashSpeed); }
};

}  // namespace game
