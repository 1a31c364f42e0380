#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {

/// The two clocks: real time, and scaled time, which slow motion stretches and a pause stops.
class Time : public Singleton<Time> {
public:
    /// The real length of a physics step. Slow motion shortens the steps rather than spacing them out.
    static constexpr float kUnscaledStep = 0.02f;

    /// 0 while a `TimeHold` is on, whatever was set.
    static float Scale() { return instance->holds_ > 0 ? 0 : instance->scale_; }
    static void SetScale(float scale) { instance->scale_ = scale; }

    static float FixedDeltaTime() { return kUnscaledStep * Scale(); }
    /// Slowing time takes effect within the frame, so a hit holds the very pose that landed it.
    static float DeltaTime() { return std::min(instance->delta_, instance->unscaledDelta_ * Scale()); }
    static float UnscaledDeltaTime() { return instance->unscaledDelta_; }

    /// Seconds since the start.
    static double Now() { return instance->now_; }
    static double RealNow() { return instance->realNow_; }
    static long FrameCount() { return instance->frameCount_; }

    void BeginFrame(float realSeconds);
    /// Whether a physics step is due; it then counts as taken.
    bool TakeStep();
    /// How far the clock is from the last physics step to the next, 0 to 1.
    float StepProgress() const { return Clamp01(static_cast<float>(stepDebt_) / kUnscaledStep); }

private:
    friend class TimeHold;

    double now_ = 0;
    double realNow_ = 0;
    double stepDebt_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    float scale_ = 1;
    int holds_ = 0;
    long frameCount_ = 0;
};

/// Freezes scaled time while its object is on. Holds may overlap each other and any slow motion: nobody
/// has to remember a time scale and put it back.
class TimeHold : public Component {
public:
    void OnEnable() override { ++Time::instance->holds_; }
    void OnDisable() override { --Time::instance->holds_; }
};

}  // namespace engine
