#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/data/Data.h"

namespace engine {

/// A value that changes with time. It is written as a list of keys, `[time, value]` or `[time, value, "ease"]`, where
/// the ease is the way from the key before and is linear if left out; or as one bare value, which never changes.
template <class T>
class Curve {
public:
    Curve() : Curve(T{}) {}
    explicit Curve(T constant) : keys_{{0, constant}} {}

    template <class ReadValue>
    static Curve Read(const Data& data, ReadValue readValue, Ease usualEase = Ease::Linear) {
        if (!data.IsList()) return Curve(std::invoke(readValue, data));
        Curve curve;
        curve.keys_.clear();
        for (const Data& key : data.Items()) {
            const float time = key.At(0).Float();
            if (!curve.keys_.empty() && time < curve.EndTime()) key.At(0).Fail("is earlier than the key before it");
            const Ease ease = key.Items().size() > 2 ? ReadEase(key.At(2)) : usualEase;
            curve.keys_.push_back({time, std::invoke(readValue, key.At(1)), ease});
        }
        if (curve.keys_.empty()) data.Fail("has no keys");
        return curve;
    }

    /// Before the first key and after the last, their values hold.
    T At(float time) const {
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
        if (next == keys_.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys_.end()) return last.value;
        return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
    }

    float EndTime() const { return keys_.back().time; }

private:
    struct Key {
        float time = 0;
        T value;
        Ease ease = Ease::Linear;
    };

    std::vector<Key> keys_;
};

}  // namespace engine
