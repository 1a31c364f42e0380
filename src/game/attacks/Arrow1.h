#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "game/attacks/Shot.h"

namespace game {

/// An arrow in flight, from any bow.
/// Values: layer, power, velocity x and y, zone kind, stun chance, stun seconds.
class Arrow1 : public Shot {
public:
    /// Two more zone kinds, for the hero's rapid shot: black arrows that pass through everyone in their way.
    static constexpr int kPiercing = 4;
    static constexpr int kPiercingLightning = 5;

    Arrow1() : Shot(7) {}

    SpriteRenderer* sr = nullptr;

    void Init(const Spawn& spawn) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine IE_Fly();
    bool IsBeyondTheEdgeAhead() const;

    bool piercing_ = false;
};

}  // namespace game
