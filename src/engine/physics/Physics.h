#pragma once

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Singleton.h"

namespace engine {

class Rigidbody;
class SolidSolver;
class TriggerFinder;
struct Contact;

/// The simulation of all bodies and colliders.
class Physics : public Singleton<Physics> {
public:
    static constexpr Vec2 kGravity{0, -9.81f};
    static constexpr unsigned kLayerCount = 16;

    Physics();
    ~Physics();

    /// No layers meet until they are told to.
    static void LetMeet(Layer a, Layer b);
    /// A set of layers has one bit for each.
    static std::uint16_t BitOf(Layer layer) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(layer)); }
    static std::uint16_t LayersMetBy(Layer layer) { return instance->layersMet_.at(static_cast<unsigned>(layer)); }

    /// Moves the bodies, then tells the contacts.
    void Step(float seconds);

private:
    friend class Collider;
    friend class Rigidbody;

    void MoveBodies(float seconds);
    void WritePlaces();
    static void Tell(const Contact& contact);

    std::array<std::uint16_t, kLayerCount> layersMet_{};
    LiveList<Rigidbody> bodies_;
    LiveList<Collider> colliders_;
    std::uint32_t colliderLives_ = 0;
    std::vector<Contact> contacts_;
    std::unique_ptr<SolidSolver> solids_;
    std::unique_ptr<TriggerFinder> triggers_;
};

}  // namespace engine
