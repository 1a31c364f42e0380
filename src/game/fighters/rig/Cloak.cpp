/*
 * Simulates a cloak as a chain of hanging directions and draws it as a ribbon. LateUpdate turns
 * the neck's movement into wind, bends the chain and advances the flutter; Draw only reads that
 * state and lays the ribbon along the current skeleton.
 */
#include "game/fighters/rig/Cloak.h"

namespace game {
namespace {

constexpr Vec2 kBreeze{-0.86f, -0.5f};
constexpr Vec2 kStillAir{-0.2f, -1};
constexpr float kWindPerSpeed = 0.13f;
// A teleport is felt as a gust of this speed, not as its thousands of units a second.
constexpr float kStrongestGust = 60;
constexpr float kWindResponse = 14;
constexpr float kLengthResponse = 55;
constexpr float kFlutterRate = 7;
constexpr float kWavePerLength = 0.72f;
constexpr float kWaveDegrees = 30;
// In the units of a pose.
constexpr float kLength = 76;
constexpr float kHalfWidth = 18;
constexpr float kHemAboveFloor = 0.15f;

}  // namespace

void Cloak::OnEnable() {
    Renderer::OnEnable();
    directions_.fill(kBreeze);
    wind_ = {};
    lastNeck_ = tf->Position();
}

void Cloak::LateUpdate() {
    const float seconds = Time::DeltaTime();
    if (seconds <= 0 || color.a <= 0) return;

    const Vec2 neck = at->points[kHead]->Position();
    // The wind blows against the movement: running right at 10 gives a gust of -10, or -1.3 after
    // scaling.
    Vec2 gust = (std::exchange(lastNeck_, neck) - neck) / seconds;
    if (gust.Length() > kStrongestGust) gust = gust.Normalized() * kStrongestGust;
    // The directions are kept in the pose's unmirrored frame, and PoseToWorld flips them when
    // drawing.
    if (tf->WorldMatrix().IsMirrored()) gust.x = -gust.x;
    wind_ = Lerp(wind_, gust * kWindPerSpeed, Clamp01(seconds * kWindResponse));

    Vec2 leader = ((at->Enabled() ? kBreeze : kStillAir) + wind_).Normalized();
    // Each length follows the one above it, already updated, so a turn travels down the cloth. The
    // clamp keeps a slow frame from overshooting.
    for (Vec2& direction : directions_)
        leader = direction = Lerp(direction, leader, Clamp01(seconds * kLengthResponse));

    const float stir = (at->Enabled() ? 1 : 0) + std::min(wind_.Length(), 2.f);
    // Wrapping at a full turn leaves the sine unchanged, so no jump shows.
    flutter_ = std::fmod(flutter_ + seconds * kFlutterRate * stir, 2 * kPi);
}

void Cloak::Draw(Painter& painter) const {
    if (color.a <= 0) return;
    const Affine toWorld = at->PoseToWorld();
    const Skeleton skeleton = at->CurrentSkeleton();
    const auto aboveFloor = [&](Vec2 point) {
        const Vec2 world = toWorld.Point(point);
        return Vec2{world.x, std::max(world.y, kHemAboveFloor)};
    };

    std::array<Painter::Vertex, 2 * (kLengths + 1)> ribbon;
    Vec2 spine = skeleton.shoulder + skeleton.spine * 2;
    for (int i = 0; i <= kLengths; ++i) {
        const float along = static_cast<float>(i) / kLengths;
        // The root makes the wave 0 at the collar and full at the hem.
        const float wave = std::sin(i * kWavePerLength - flutter_) * kWaveDegrees * std::sqrt(along);
        // There is one more row than lengths, so the hem reuses the last direction.
        const Vec2 hang = directions_[std::min(i, kLengths - 1)].Normalized();
        const Vec2 across = hang.Rotated(wave * 0.4f).Perpendicular() * kHalfWidth;
        ribbon[2 * i] = {aboveFloor(spine + across), {along, 0}, ShownColor()};
        ribbon[2 * i + 1] = {aboveFloor(spine - across), {along, 1}, ShownColor()};
        spine += hang.Rotated(wave) * (kLength / kLengths);
    }
    painter.DrawStrip(sprite_, ribbon);
}

}  // namespace game
