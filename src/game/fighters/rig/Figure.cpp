#include "game/fighters/rig/Figure.h"

#include "game/core/Palette.h"

namespace game {
namespace {

constexpr float kKeylineWidth = 1.7f;
constexpr int kKeylineCopies = 8;
constexpr float kFarLimbShade = 0.22f;
constexpr float kHaloAlpha = 0.5f;
// In world units, toward the upper right whence the stage is lit: a few pixels of lit edge.
constexpr Vec2 kTowardTheLight{0.1f, 0.11f};
constexpr float kRimLightLift = 0.6f;
// The halo's picture is drawn around a bone of this length.
constexpr float kHaloBone = 28;
// In world units around the rig's centre: farther than any limb, helm or halo reaches.
constexpr Vec2 kFigureExtent{12, 12};

}  // namespace

/// Paints the pieces of one figure in one frame.
class Figure::Brush {
public:
    Brush(const Figure& figure, Painter& painter)
        : figure_(figure),
          pictures_(figure.pictures_),
          painter_(painter),
          skeleton_(figure.at->CurrentSkeleton()),
          toWorld_(figure.at->PoseToWorld()),
          opacity_(figure.tf->WorldOpacity()) {}

    bool IsInView() const {
        return painter_.View().Overlaps(Rect::Around(toWorld_.Point(skeleton_.hip), kFigureExtent));
    }

    void Halo() {
        const auto glow = [&](Vec2 from, Vec2 to) {
            Paint(pictures_.halo, Along(from, to, kHaloBone), Palette::Gold.WithAlpha(kHaloAlpha));
        };
        glow(skeleton_.hip, skeleton_.points[kHead]);
        for (const auto& limb :
             {skeleton_.Arm(kNear), skeleton_.Arm(kFar), skeleton_.Leg(kNear), skeleton_.Leg(kFar)}) {
            glow(limb.root, limb.joint);
            glow(limb.joint, limb.end);
        }
    }

    // The whole silhouette is stamped in a ring around itself, which outlines any pose and any helm.
    void Keyline() {
        const Vec2 origin = toWorld_.origin;
        for (int i = 0; i < kKeylineCopies; ++i) {
            Silhouette(origin + toWorld_.Direction(Vec2::FromAngle(360.f * i / kKeylineCopies) * kKeylineWidth),
                       Palette::Ivory);
        }
        toWorld_.origin = origin;
    }

    // One copy of the silhouette, a little toward the light and behind it, shows as a lit edge along his upper right.
    // Where he stands before another of his colour, that edge parts the two.
    void RimLight(Color color) {
        const Vec2 origin = toWorld_.origin;
        Silhouette(origin + kTowardTheLight, color);
        toWorld_.origin = origin;
    }

    void Trunk(Color color) {
        Paint(pictures_.torso, Stout(Affine{skeleton_.spine, skeleton_.spine.Perpendicular(), skeleton_.hip}), color);
        Paint(pictures_.neck, Stout(Along(skeleton_.shoulder, skeleton_.points[kHead], kNeckBone)), color);
        Paint(pictures_.head, OnHead(), color);
    }

    void Arm(Limb limb, Color color) {
        BareArm(limb, color);
        const auto arm = skeleton_.Arm(limb);
        Paint(figure_.bracers.sprite, Stout(Along(arm.joint, arm.end, Skeleton::kArmBone)), figure_.bracers.color);
    }

    // A boot is sheared, so that its shaft follows the shin while its sole stays on the floor.
    void Leg(Limb limb, Color color) {
        BareLeg(limb, color);
        const auto leg = skeleton_.Leg(limb);
        const Vec2 shin = (leg.joint - leg.end).Normalized();
        const Vec2 toes = Lerp(skeleton_.ToeDirection(leg), -shin.Perpendicular(), skeleton_.Lift(leg) * 0.7f + 0.15f);
        Paint(figure_.boots.sprite, Affine{toes.Normalized() * figure_.bulk, shin, leg.end}, figure_.boots.color);
    }

    void HelmAndEye() {
        Paint(figure_.helm.sprite, OnHead(), figure_.helm.color);
        if (!skeleton_.limp) Paint(pictures_.eye, OnHead(), figure_.eyeColor);
    }

private:
    static constexpr float kNeckBone = 16;

    /// Lays a picture that was drawn along +x, for a bone of the given length, between two joints.
    static Affine Along(Vec2 from, Vec2 to, float bone) {
        return {(to - from) / bone, (to - from).Normalized().Perpendicular(), from};
    }

    Affine Stout(Affine bone) const {
        bone.yAxis *= figure_.bulk;
        return bone;
    }

    Affine OnHead() const { return Affine::From(skeleton_.points[kHead], skeleton_.headAngle); }

    void Silhouette(Vec2 origin, Color color) {
        toWorld_.origin = origin;
        for (const Limb limb : {kNear, kFar}) {
            BareArm(limb, color);
            BareLeg(limb, color);
        }
        Trunk(color);
        Paint(figure_.helm.sprite, OnHead(), color.WithAlpha(color.a * figure_.helm.color.a));
    }

    void BareArm(Limb limb, Color color) {
        const auto arm = skeleton_.Arm(limb);
        Paint(pictures_.upperArm, Stout(Along(arm.root, arm.joint, Skeleton::kArmBone)), color);
        Paint(pictures_.forearm, Stout(Along(arm.joint, arm.end, Skeleton::kArmBone)), color);
    }

    void BareLeg(Limb limb, Color color) {
        const auto leg = skeleton_.Leg(limb);
        const Vec2 toes = skeleton_.ToeDirection(leg);
        Paint(pictures_.thigh, Stout(Along(leg.root, leg.joint, Skeleton::kLegBone)), color);
        Paint(pictures_.shin, Stout(Along(leg.joint, leg.end, Skeleton::kLegBone)), color);
        Paint(pictures_.foot, Affine{toes, toes.Perpendicular(), leg.end}, color);
    }

    void Paint(const Sprite* sprite, const Affine& placement, Color color) {
        if (sprite && color.a > 0) painter_.Draw(*sprite, toWorld_ * placement, color.WithAlpha(color.a * opacity_));
    }

    const Figure& figure_;
    const Pictures& pictures_;
    Painter& painter_;
    Skeleton skeleton_;
    Affine toWorld_;
    float opacity_;
};

void Figure::Draw(Painter& painter) const {
    Brush brush(*this, painter);
    if (!brush.IsInView()) return;
    if (outlined) {
        brush.Halo();
        brush.Keyline();
    } else {
        brush.RimLight(Lerp(color, Palette::Ivory, kRimLightLift).WithAlpha(color.a));
    }
    const Color shaded = Lerp(color, Palette::Ink, kFarLimbShade);
    brush.Arm(kFar, shaded);
    brush.Leg(kFar, shaded);
    brush.Trunk(color);
    brush.Leg(kNear, color);
    if (helm.sortingOrder < FigureOrder::kNearArm) brush.HelmAndEye();
}

void Figure::DrawFront(Painter& painter) const {
    Brush brush(*this, painter);
    if (!brush.IsInView()) return;
    brush.Arm(kNear, color);
    if (helm.sortingOrder >= FigureOrder::kNearArm) brush.HelmAndEye();
}

}  // namespace game
