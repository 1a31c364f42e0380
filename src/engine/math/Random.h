#pragma once

#include <cstdint>
#include <iterator>

#include "engine/scene/Singleton.h"

namespace engine {

/// A small generator whose sequence is the same with every compiler and library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    /// From `min` up to, but not including, `max`. An empty range gives `min`.
    int Int(int min, int max);

    /// From `min` to `max`, both included.
    float Float(float min, float max);

    template <class List>
    auto Pick(const List& list) -> decltype(list[0]) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

    std::uint64_t State() const { return state_; }

private:
    std::uint32_t Next();

    std::uint64_t state_;
};

/// The game's dice. The rules draw from one seeded sequence, so a seed and the touches replay a game exactly.
class Random : public Singleton<Random> {
public:
    explicit Random(std::uint64_t seed) : rules_(seed), looks_(~seed) {}

    static int Int(int min, int max) { return instance->rules_.Int(min, max); }
    static float Float(float min, float max) { return instance->rules_.Float(min, max); }
    static bool OneIn(int count) { return Int(0, count) == 0; }
    static float Sign() { return OneIn(2) ? 1.f : -1.f; }

    template <class List>
    static const auto& Pick(const List& list) {
        return instance->rules_.Pick(list);
    }

    static std::uint64_t State() { return instance->rules_.State(); }

    /// For what is only seen, such as sparks: drawing from it never changes how a game goes.
    static RandomSource& Looks() { return instance->looks_; }

private:
    RandomSource rules_;
    RandomSource looks_;
};

}  // namespace engine
