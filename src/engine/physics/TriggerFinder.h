#pragma once

#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"

namespace engine {

/// Finds what each trigger has entered, stayed in and left during a step.
class TriggerFinder {
public:
    /// What is found is added to `contacts`.
    explicit TriggerFinder(std::vector<Contact>& contacts);

    void Find(LiveList<Collider>& colliders);
    /// Drops the collider's overlaps without an exit.
    void Forget(const Collider& collider);

private:
    struct Entry {
        /// Around everything that the shape has passed over.
        Rect bounds;
        Shape shape;
        Vec2 stride;
        Collider* collider = nullptr;
    };

    void SortIntoLayers(LiveList<Collider>& colliders);
    void CompareLayers(unsigned first, unsigned second);
    void Compare(const Entry& first, const Entry& second);

    std::vector<Contact>& contacts_;
    std::array<std::vector<Entry>, Physics::kLayerCount> layers_;
    /// The overlaps of the last step, ordered by their lives, and those of this one.
    std::vector<Contact> before_;
    std::vector<Contact> now_;
};

}  // namespace engine
