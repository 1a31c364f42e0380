/*
 * Draws crescents behind weapon tips, hands and feet without storing any past positions. Each Draw
 * picks a window of the clip that ends at the present, and Trace poses the skeleton throughout it
 * to get a path. DrawCrescent then spaces points evenly along that path and builds a ribbon from
 * them. Since the window is measured in normalized time, durations in seconds are divided by the
 * clip's length.
 */
#include "game/fighters/rig/SwingTrail.h"

namespace game {
namespace {

constexpr int kArcSegments = 28;
// The path is traced at more moments than it has segments, because a blow crowds its travel into a few.
constexpr int kPathSamples = 48;
constexpr float kShortestArc = 0.4f;
constexpr float kWidthPerLength = 0.22f;
constexpr float kSwooshSeconds = 0.09f;
constexpr float kSwooshWidth = 0.9f;

using Path = std::array<Vec2, kPathSamples + 1>;

template <class PointOf>
Path Trace(const FighterAnimator& at, float from, float to, PointOf pointOf) {
    // The whole path uses the fighter's present placement, so the arc moves along with him rather
    // than staying where he was.
    const Affine toWorld = at.PoseToWorld();
    Path path;
    for (int i = 0; i <= kPathSamples; ++i) {
        path[i] = toWorld.Point(pointOf(at.SkeletonAt(Lerp(from, to, static_cast<float>(i) / kPathSamples))));
    }
    return path;
}

float LengthOf(const Path& path) {
    float length = 0;
    for (int i = 0; i < kPathSamples; ++i) length += Distance(path[i], path[i + 1]);
    return length;
}

// Walks the path once, as the goals only grow: sample and walked carry over from one point to the
// next.
std::array<Vec2, kArcSegments + 1> EvenlySpaced(const Path& path, float length) {
    std::array<Vec2, kArcSegments + 1> points;
    int sample = 0;
    float walked = 0;
    for (int i = 0; i <= kArcSegments; ++i) {
        const float goal = length * static_cast<float>(i) / kArcSegments;
        float stride = Distance(path[sample], path[sample + 1]);
        // Stopping at the last segment keeps sample + 1 inside the path when rounding leaves the
        // final goal slightly beyond the summed strides.
        while (sample < kPathSamples - 1 && walked + stride < goal) {
            walked += stride;
            ++sample;
            stride = Distance(path[sample], path[sample + 1]);
        }
        // A stride of zero occurs where the limb rests between two samples; it would otherwise
        // divide by zero.
        points[i] = Lerp(path[sample], path[sample + 1], stride > 0 ? Clamp01((goal - walked) / stride) : 0);
    }
    return points;
}

// The outer edge runs along the path; the crescent swells toward the fighter, most of all just behind its head.
void DrawCrescent(Painter& painter, const Sprite* sprite, const Path& path, Vec2 fighter, float widest, Color color) {
    const float length = LengthOf(path);
    if (length < kShortestArc) return;
    const auto points = EvenlySpaced(path, length);
    const Vec2 middle = points[kArcSegments / 2];
    // The sign of the cross product tells on which side of the travel the fighter stands, so
    // swings in either direction, and mirrored fighters, swell toward him.
    const float inward = Cross(points[kArcSegments / 2 + 1] - middle, fighter - middle) < 0 ? -1.f : 1.f;

    std::array<Painter::Vertex, 2 * (kArcSegments + 1)> ribbon;
    for (int i = 0; i <= kArcSegments; ++i) {
        const float along = static_cast<float>(i) / kArcSegments;
        const Vec2 heading = points[std::min(i + 2, kArcSegments)] - points[std::max(i - 2, 0)];
        // The power delays the peak of the sine to about 0.77 of the way along. The factor 0.94
        // stops it short of a half turn, so the head keeps about 19% of the full width while the
        // tail starts at nothing. An arc of length 2 is at most 0.44 wide, unless widest is less.
        const float width = std::min(widest, length * kWidthPerLength) * std::sin(kPi * std::pow(along, 2.4f) * 0.94f);
        const Vec2 across = heading.Normalized().Perpendicular() * (inward * width);
        ribbon[2 * i] = {points[i] - across * 0.25f, {along, 1}, color};
        ribbon[2 * i + 1] = {points[i] + across, {along, 0}, color};
    }
    painter.DrawStrip(sprite, ribbon);
}

}  // namespace

// Needs Follow first: with no holder the time is set to 0 and nothing is drawn.
void SwingTrail::SetTime(float seconds) {
    seconds_ = at_ ? seconds : 0;
    if (!at_ || seconds_ <= 0) return;
    clip_ = &at_->Clip();
    since_ = at_->NormalizedTime();
}

void SwingTrail::Draw(Painter& painter) const {
    // The trail belongs to the pass of the clip in which it began. Another clip, or a time that
    // has gone back before the start, hides it.
    if (seconds_ <= 0 || !at_ || &at_->Clip() != clip_ || at_->NormalizedTime() < since_) return;
    const float now = at_->NormalizedTime();
    // With 0.3 seconds on a clip of length 0.6 the window reaches back 0.5, but not past the
    // moment the trail began.
    const Path path = Trace(*at_, std::max(since_, now - seconds_ / clip_->length), now, [this](const Skeleton& then) {
        return then.points[kNearHand] + Vec2::FromAngle(then.weaponAngle) * reach;
    });
    DrawCrescent(painter, sprite_, path, at_->points[kCentre]->Position(), widthMultiplier, ShownColor());
}

void LimbSwoosh::Draw(Painter& painter) const {
    const FighterClip& clip = at->Clip();
    if (!at->Enabled() || !clip.swoosh) return;
    // After the swoosh's end, from goes on rising while to stays put, so the arc shrinks from its
    // tail until the window is empty.
    const float from = std::max(clip.swoosh->from, at->NormalizedTime() - kSwooshSeconds / clip.length);
    const float to = std::min(clip.swoosh->to, at->NormalizedTime());
    if (from >= to) return;
    const Path path = Trace(*at, from, to, [&](const Skeleton& then) { return then.points[clip.swoosh->point]; });
    DrawCrescent(painter, sprite_, path, at->points[kCentre]->Position(), kSwooshWidth, ShownColor());
}

}  // namespace game
