/*
 * Slides a button's depth towards 1 while it is held and back to 0 otherwise, in unscaled time, so
 * a pause does not freeze it.
 */
#include "engine/ui/Button.h"

#include "engine/time/Time.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

constexpr float kSinkSeconds = 0.04f;
constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Button::Update() {
    const float speed = Interface::instance->IsHeld(*this) ? 1 / kSinkSeconds : -1 / kRiseSeconds;
    depth_ = Clamp01(depth_ + speed * Time::UnscaledDeltaTime());
}

}  // namespace engine
