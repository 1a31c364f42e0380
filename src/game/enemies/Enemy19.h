#pragma once

#include "game/enemies/styles/Brawler.h"

namespace game {

/// The cloaked brawler. He punches straight out of a dash, and gives way to a hit with a back leap or a back dash.
class Enemy19 : public Brawler {
public:
    Enemy19() : Brawler(0.5f) {}

    void Init(int slot, int weaponValue) override;

private:
    enum class Habit { Dash, DashPunch, BackDash };

    bool Interrupt() override;
    void Trick() override;
    void Lunge() override;
    void Retaliate() override;
    void Land() override;

    void BackLeap();
    void BackDash();

    /// His trick at close quarters. It changes only when he answers a hit.
    Habit habit_ = Habit::Dash;
};

}  // namespace game
