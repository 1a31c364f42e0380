#pragma once

#include "game/bosses/Boss.h"

namespace game {

/// What the gem bosses share: they fight bare-handed beside a gadget of their own, and take turns between a plain
/// blow and a signal that sends the gadget at the hero. A gem boss's file says only what his gadget is and does.
class GemBoss : public Boss {
public:
    void Init(int slot, int weaponValue) override;

protected:
    /// The entry of `motionOfEnemy` that a gem boss's special move plays, unless his own template has another.
    static constexpr int kSignalClip = 5;

    /// `signalClip` is the entry of `motionOfEnemy` that his special move plays.
    explicit GemBoss(int signalClip) : signalClip_(signalClip) {}

    /// Spawns his gadget, which binds itself to him. It is there before his intro begins.
    virtual void SetUpGadget() = 0;
    /// While his gadget is busy, he cannot send it again.
    virtual bool GadgetIsBusy() const = 0;
    /// With a weapon in hand and his count at 0, whether he signals rather than strikes.
    virtual bool ArmedChoosesSignal() const { return Random::Int(0, 3) != 0; }
    /// What else goes with his signal.
    virtual void OnSignal() {}

    /// The special move: the signal to his gadget, which its clip's event carries out.
    void ShowMotionOfEnemy();

    Routine IE_Die(Vec2 forceVel) override { return IE_Die_104(forceVel); }

    /// 1 after a blow on the floor, one less for every signal, and back to 0 now and then as he runs.
    int sameAttackCount = 0;

private:
    static constexpr float kSignalWindUp = 0.4f;

    void Decide() override;
    void DecideOnTheFloor() override;
    void StrikeOrSignal();

    const int signalClip_;
};

/// A gem boss whose gadget binds itself to him as it is spawned, and is busy while it is `shootingON`.
template <class Gadget>
class GemBossWith : public GemBoss {
public:
    void Init(int slot, int weaponValue) override {
        gadget = nullptr;
        GemBoss::Init(slot, weaponValue);
    }

protected:
    using GemBoss::GemBoss;

    bool GadgetIsBusy() const override { return gadget && gadget->shootingON; }

    /// None until his gadget has told him of itself, which it does as it is spawned.
    Gadget* gadget = nullptr;
};

}  // namespace game
