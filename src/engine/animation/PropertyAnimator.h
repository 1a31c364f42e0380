#pragma once

#include <concepts>

#include "engine/animation/PropertyController.h"
#include "engine/draw/Renderer.h"

namespace engine {

/// Moves, tints and switches its object and that object's children, on the stage or on the canvas.
///
///     object.Add<PropertyAnimator>("lightning").On("DeActive", [&ending] { ending.DeActive(); });
class PropertyAnimator : public Animator {
public:
    explicit PropertyAnimator(const std::string& controller)
        : PropertyAnimator(PropertyController::Named(controller)) {}
    explicit PropertyAnimator(const PropertyController& controller);

    /// Says what an event does. The handler takes nothing, an `int` or a `std::string_view`. An event of the file
    /// that has no handler when the template is finished, or lacks the handler's argument, is an `AssetError`.
    template <class Handler>
    PropertyAnimator& On(std::string_view name, Handler handler) {
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            const Data& event = *controller_.events[i];
            if (event.At(1).Text() != name) continue;
            if constexpr (std::invocable<Handler>) {
                handlers_[i] = handler;
            } else if constexpr (std::invocable<Handler, int>) {
                handlers_[i] = std::bind_front(handler, event.At(2).Int());
            } else {
                handlers_[i] = std::bind_front(handler, event.At(2).Text());
            }
        }
        return *this;
    }

    /// For the controller's clips: `event` is a place in its list.
    void Fire(std::size_t event) const { handlers_[event](); }

    void Awake() override;

private:
    struct Target {
        GameObject* object = nullptr;
        Visual* visual = nullptr;
    };

    void Show(const AnimationClip& clip, float time, float elapsed) override;
    void Apply(const PropertyController::Track& track, float seconds) const;

    const PropertyController& controller_;
    std::vector<Target> targets_;
    std::vector<std::function<void()>> handlers_;
};

}  // namespace engine
