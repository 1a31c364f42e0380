/*
 * Reshapes how far a value has come between two keys of a `Curve`, from 0 to 1, and reads the name
 * of such a shape from a data file.
 */
#include "engine/animation/Ease.h"

#include "engine/data/Data.h"

namespace engine {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::Smooth: return SmoothStep(0, 1, t);
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::Snap: return 1 - left * left * left * left;
        // Passes 1 and comes back: at `t` 0.5, `left` is 0.5 and the result is 1 - 0.25 * (1.35 -
        // 1.7) = 1.0875.
        case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::Hold: return t < 1 ? 0 : 1;
    }
    return t;
}

Ease ReadEase(const Data& name) {
    return name.OneOf<Ease>({{"linear", Ease::Linear},
                             {"smooth", Ease::Smooth},
                             {"in", Ease::In},
                             {"out", Ease::Out},
                             {"snap", Ease::Snap},
                             {"back", Ease::Back},
                             {"hold", Ease::Hold}});
}

}  // namespace engine
