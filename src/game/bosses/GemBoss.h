#pragma once

#include "game/bosses/Boss.h"

namespace game {

/// What the five gem bosses share: his fall pays the hero five gems, what he holds is lost with him, and he weighs
/// his plain blows against his special move by one count.
class GemBoss : public Boss {
protected:
    Loot LeavesBehind() const override { return Loot::NoPickup; }
    Routine IE_Die(Vec2 forceVel) override { return IE_Die_104(forceVel); }

    /// The chase: he leaps at a hero who is near and above him or, while his count allows it, far off; otherwise he
    /// runs, and now and then forgets his count.
    void DecideOnTheFloor() override;
    /// His leap in the chase.
    virtual void Leap() { JumpToThePlayer(); }

    /// Each gem boss's file says how his moves raise and lower it. Below 0, he does not leap from afar.
    int sameAttackCount = 0;
};

/// The gem bosses who fight bare-handed beside a gadget of their own, and take turns between a plain blow and a
/// signal that sends the gadget at the hero. Their files say only what the gadget is and does.
class GadgetBoss : public GemBoss {
public:
    void Init(int slot, int weaponValue) override;

protected:
    /// The entry of `motionOfEnemy` that a gem boss's special move plays, unless his own template has another.
    static constexpr int kSignalClip = 5;

    /// `signalClip` is the entry of `motionOfEnemy` that his special move plays.
    explicit GadgetBoss(int signalClip) : signalClip_(signalClip) {}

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
    /// Half his leaps are signals.
    void Leap() override { Random::OneIn(2) ? JumpToThePlayer() : ShowMotionOfEnemy(); }

private:
    static constexpr float kSignalWindUp = 0.4f;

    void Decide() override;
    void StrikeOrSignal();

    const int signalClip_;
};

/// A gadget boss whose gadget binds itself to him as it is spawned, and is busy while it is `shootingON`.
template <class Gadget>
class GadgetBossWith : public GadgetBoss {
public:
    void Init(int slot, int weaponValue) override {
        gadget = nullptr;
        GadgetBoss::Init(slot, weaponValue);
    }

protected:
    using GadgetBoss::GadgetBoss;

    bool GadgetIsBusy() const override { return gadget && gadget->shootingON; }

    /// None until his gadget has told him of itself, which it does as it is spawned.
    Gadget* gadget = nullptr;
};

}  // namespace game
