#pragma once

#include "game/core/Spawn.h"

namespace game {

/// The bubble that absorbs the next hit on the hero. It touches nothing: it sets his defence state, which his damage
/// rule reads, and breaks when that state changes. Value: its seconds. The target is his centre bone.
class LightningShield : public Component, public Spawnable {
public:
    LightningShield() : Spawnable(1, Target::Needed) {}

    GameObject* GO_Shield = nullptr;
    GameObject* GO_BrokenShield = nullptr;

    void Init(const Spawn& spawn) override;

private:
    Routine IE_Show(Ref<Transform> TF_Target);
    Routine IE_DestroyShieldTimer(float duration);
    void ShowBroken(bool broken);
    bool Holds() const;
    void EndProtection();

    /// A shield may be raised while an older one is still breaking. The hero's state is then the newer one's.
    static inline const LightningShield* newest_ = nullptr;
};

}  // namespace game
