/*
 * Finds the first key later than the given time and eases toward it from the key before, holding
 * the end poses outside the keys.
 */
#include "game/fighters/rig/FighterClip.h"

namespace game {

Pose FighterClip::PoseAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->pose;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    // The next key is strictly later than the last one here, so the divisor is above zero even
    // where two keys share a time.
    return Mix(last.pose, next->pose, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace game
