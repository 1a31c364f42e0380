#include "engine/draw/TrailRenderer.h"

#include "engine/time/Time.h"

namespace engine {
namespace {

// In slow motion the object hardly moves from frame to frame, and would soon use up the points.
constexpr float kShortestStretch = 0.25f;

// A fast swing leaves few points far apart, and the curve between two of them is drawn in pieces.
constexpr float kPieceLength = 0.3f;
constexpr int kMostPieces = 6;

/// A Hermite curve between two points of the path.
struct Stretch {
    Stretch(Vec2 before, Vec2 start, Vec2 end, Vec2 after)
        : start(start),
          chord(end - start),
          leaving(((start - before).Normalized() + chord.Normalized()).Normalized() * chord.Length()),
          arriving((chord.Normalized() + (after - end).Normalized()).Normalized() * chord.Length()) {}

    Vec2 At(float t) const { return start + (leaving + (Square() + Cube() * t) * t) * t; }
    Vec2 Heading(float t) const { return (leaving + (Square() * 2 + Cube() * (3 * t)) * t).Normalized(); }
    Vec2 Square() const { return chord * 3 - leaving * 2 - arriving; }
    Vec2 Cube() const { return leaving + arriving - chord * 2; }

    Vec2 start;
    Vec2 chord;
    Vec2 leaving;
    Vec2 arriving;
};

}  // namespace

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    if (time <= 0) return Clear();

    // One point that is too old stays, for the tail to slide toward.
    const Point here{tf->Position(), Time::Now()};
    while (count_ > 1 && here.time - path_[count_ - 2].time >= time) --count_;

    if (count_ > 0 && here.position == path_[0].position) {
        if (count_ == 1) path_[0] = here;
    } else if (count_ > 1 && Distance(path_[0].position, path_[1].position) < kShortestStretch) {
        path_[0] = here;
    } else {
        Prepend(here);
    }
}

void TrailRenderer::Prepend(Point point) {
    count_ = std::min(count_ + 1, kMostPoints);
    std::shift_right(path_.begin(), path_.begin() + count_, 1);
    path_[0] = point;
}

void TrailRenderer::Draw(Painter& painter) const {
    const float halfWidth = width * widthMultiplier / 2;
    if (count_ < 2 || time <= 0 || halfWidth <= 0) return;

    // The object is drawn a little behind its last physics step, and the ribbon must not run ahead of it.
    const Vec2 head = tf->Position();
    const auto place = [&](std::size_t i) { return i == 0 ? head : path_[std::min(i, count_ - 1)].position; };
    const auto age = [&](std::size_t i) { return static_cast<float>(Time::Now() - path_[i].time) / time; };
    // A path that has run out of points still ends in a tip.
    const float oldest = count_ == kMostPoints ? std::min(1.f, age(count_ - 1)) : 1;
    const Color shown = ShownColor();

    static std::array<Painter::Vertex, 2 * kMostPoints * kMostPieces> ribbon;
    std::size_t used = 0;
    for (std::size_t i = 0; i + 1 < count_ && age(i) < oldest; ++i) {
        const Stretch stretch(place(i == 0 ? 0 : i - 1), place(i), place(i + 1), place(i + 2));
        const float reach = age(i + 1) > oldest ? (oldest - age(i)) / (age(i + 1) - age(i)) : 1;
        const int pieces = std::min(1 + static_cast<int>(stretch.chord.Length() / kPieceLength), kMostPieces);
        for (int piece = i == 0 ? 0 : 1; piece <= pieces; ++piece) {
            const float t = reach * static_cast<float>(piece) / static_cast<float>(pieces);
            const float life = 1 - Lerp(age(i), age(i + 1), t) / oldest;
            const Vec2 side = stretch.Heading(t).Perpendicular() * (halfWidth * life);
            const Color faded = shown.WithAlpha(shown.a * life * (2 - life));
            ribbon[used++] = {stretch.At(t) + side, {life, 0}, faded};
            ribbon[used++] = {stretch.At(t) - side, {life, 1}, faded};
        }
    }
    painter.DrawStrip(sprite, std::span(ribbon).first(used), blend);
}

}  // namespace engine
