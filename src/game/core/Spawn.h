#pragma once

#include <span>
#include <type_traits>

#include "game/Game.h"

namespace game {

/// One of the numbers that go with a spawn. Whole numbers and enumerations travel as floats too.
struct SpawnValue {
    float value;

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    constexpr SpawnValue(T number) : value(static_cast<float>(number)) {}
};

/// What a pooled object is told as it is spawned. The meaning of each value belongs to the object's kind.
/// It is valid only during the set-up.
struct Spawn {
    std::span<const SpawnValue> values;
    Transform* target = nullptr;
    /// Which of its kind's copies this is.
    int copy = 0;

    float operator[](std::size_t index) const { return values[index].value; }
    /// Cut toward zero.
    int Int(std::size_t index) const { return static_cast<int>((*this)[index]); }
    /// This value and the next.
    Vec2 Point(std::size_t index) const { return {(*this)[index], (*this)[index + 1]}; }

    template <class Enum>
    Enum As(std::size_t index) const {
        return static_cast<Enum>(Int(index));
    }
};

/// The set-up of a pooled object. The factory finds it on the copy or among its children, and calls it only
/// with all that it needs. Kinds without one start themselves when they are switched on.
class Spawnable {
public:
    enum class Target { Unused, Needed };

    virtual void Init(const Spawn& spawn) = 0;

    const std::size_t valueCount;
    const bool needsTarget;

protected:
    explicit Spawnable(std::size_t valueCount, Target target = Target::Unused)
        : valueCount(valueCount), needsTarget(target == Target::Needed) {}
    ~Spawnable() = default;
};

}  // namespace game
