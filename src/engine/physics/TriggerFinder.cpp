/*
 * Turns the overlaps of triggers into enter, stay and exit contacts by comparing this step with
 * the last. `Find` sorts the colliders by layer, compares the layers that can meet, and reports
 * what has ended before what goes on or is new. The overlaps then become `before_`, which must
 * stay sorted by lives, because `Compare` searches it by halves.
 */
#include "engine/physics/TriggerFinder.h"

#include "engine/physics/Rigidbody.h"

namespace engine {

TriggerFinder::TriggerFinder(std::vector<Contact>& contacts) : contacts_(contacts) {
    for (auto& layer : layers_) layer.reserve(kUsualCrowd);
    before_.reserve(kUsualCrowd);
    now_.reserve(kUsualCrowd);
}

void TriggerFinder::Find(LiveList<Collider>& colliders) {
    SortIntoLayers(colliders);
    now_.clear();
    for (unsigned first = 0; first < Physics::kLayerCount; ++first) {
        // A pair of layers is asked about once, from the lower side, so the layer masks must agree
        // in both directions.
        for (unsigned second = first; second < Physics::kLayerCount; ++second) {
            if (Physics::LayersMetBy(Layer(first)) & Physics::BitOf(Layer(second))) CompareLayers(first, second);
        }
    }

    // `Compare` has marked the overlaps that go on; the rest have ended.
    for (const Contact& old : before_) {
        if (old.kind == Contact::Kind::TriggerExit) contacts_.push_back(old);
    }
    contacts_.insert(contacts_.end(), now_.begin(), now_.end());

    before_.swap(now_);
    std::ranges::sort(before_, {}, &Contact::lives);
    // Marked as ended in advance: an overlap that `Compare` does not find again in the next step
    // is then reported as an exit.
    for (Contact& overlap : before_) overlap.kind = Contact::Kind::TriggerExit;
}

void TriggerFinder::Forget(const Collider& collider) {
    std::erase_if(before_, [&](const Contact& each) { return each.first == &collider || each.second == &collider; });
}

void TriggerFinder::SortIntoLayers(LiveList<Collider>& colliders) {
    unsigned metByTriggers = 0;
    colliders.ForEach([&](const Collider& collider) {
        if (collider.isTrigger) metByTriggers |= Physics::LayersMetBy(collider.tf->layer);
    });

    for (auto& layer : layers_) layer.clear();
    colliders.ForEach([&](Collider& collider) {
        if (!collider.isTrigger && !(metByTriggers & Physics::BitOf(collider.tf->layer))) return;
        const Shape shape = collider.ShapeIn(collider.tf->WorldMatrix());
        const Vec2 stride = collider.body_ ? collider.body_->stride_ : Vec2{};
        Rect bounds = shape.Bounds();
        // The shape stands at the end of its stride, so the bounds grow backwards: a stride of (3,
        // -2) lowers min.x by 3 and raises max.y by 2.
        bounds.min -= {std::max(stride.x, 0.f), std::max(stride.y, 0.f)};
        bounds.max -= {std::min(stride.x, 0.f), std::min(stride.y, 0.f)};
        layers_.at(static_cast<unsigned>(collider.tf->layer)).push_back({bounds, shape, stride, &collider});
    });
}

void TriggerFinder::CompareLayers(unsigned first, unsigned second) {
    std::span<const Entry> others = layers_[second];
    for (const Entry& one : layers_[first]) {
        // Within one layer, `others` shrinks to what follows `one`: of three entries, the first
        // meets two, the second one and the last none.
        if (first == second) others = others.subspan(1);
        for (const Entry& other : others) {
            if (one.bounds.Overlaps(other.bounds)) Compare(one, other);
        }
    }
}

void TriggerFinder::Compare(const Entry& first, const Entry& second) {
    Collider& a = *first.collider;
    Collider& b = *second.collider;
    if (!a.isTrigger && !b.isTrigger) return;
    if (a.body_ && a.body_ == b.body_) return;

    const std::pair lives(a.life_, b.life_);
    const auto old = std::ranges::lower_bound(before_, lives, {}, &Contact::lives);
    const bool known = old != before_.end() && old->lives == lives;

    // Only a new meeting is looked for along the way, or every exit would come a step late. The ground is too deep to
    // be skipped, and feet that start a jump on it must not report a landing.
    const auto isGround = [](const Collider& collider) { return !collider.isTrigger && !collider.body_; };
    const Vec2 stride = known || isGround(a) || isGround(b) ? Vec2{} : first.stride - second.stride;
    if (!Touched(first.shape, second.shape, stride)) return;

    const auto kind = known ? Contact::Kind::TriggerStay : Contact::Kind::TriggerEnter;
    if (known) old->kind = kind;
    // Negative once the first has passed the second: centres at x = 10 and x = 4 with a stride of
    // (8, 0) give -6.
    const float wayToGo = Dot(second.shape.centre - first.shape.centre, stride.Normalized());
    now_.push_back({.kind = kind, .first = &a, .second = &b, .lives = lives, .when = wayToGo});
}

}  // namespace engine
