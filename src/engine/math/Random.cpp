/*
 * Steps a 64-bit state into 32-bit draws and scales those to ranges.
 */
#include "engine/math/Random.h"

namespace engine {

int RandomSource::Int(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The product's upper half stays below `span`, so `max` is never reached: with span 6, a draw
    // of 0x80000000 gives `min` + 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomSource::Float(float min, float max) {
    // 24 bits fit a float exactly.
    constexpr float kLargest = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() >> 8) / kLargest);
}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t RandomSource::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

}  // namespace engine
