#pragma once

#include <optional>

#include "engine/ui/ScrollView.h"
#include "game/Game.h"

namespace game {

/// The content of a scroll view whose children, the pans, stand in a row or a column. The pan nearest to the middle
/// snaps into place, grows, and is the selected one.
class Carousel : public Component {
public:
    ScrollView* scrollView = nullptr;
    /// The gap between two pans.
    float panOffset = 0;
    /// A pan grows once it is nearer to the middle than about this many gaps.
    float scaleOffset = 0;
    float snapSpeed = 11;
    float scaleSpeed = 18;

    int SelectedPanID() const { return selectedPanID_; }

    /// A press chooses the pan that rests in the middle, and brings any other there.
    void PressPan(int pan);
    /// Does with the selected pan what the carousel is for, unless that pan is locked.
    virtual void Choose() = 0;

    void Scrolling(bool scroll);

    void Update() override;

protected:
    /// `reach` is how near to the middle a passing pan must come to be selected.
    Carousel(float reach, float largestScale) : reach_(reach), largestScale_(largestScale) {}

    /// Lines up the first `panCount` children, hides the others, and opens on `centred`.
    void LayOut(int panCount, float panSize, int centred);

private:
    virtual void ShowSelectedPan() = 0;

    void Select(int pan);
    void Snap();
    float ScaleOf(int pan) const;
    int NearestPan() const;
    float DistanceOf(int pan) const { return std::abs(Travel() - pitch_ * static_cast<float>(pan)); }
    Vec2 Direction() const;
    /// How far the middle of the window is from the first pan.
    float Travel() const { return -Dot(tf->LocalPosition(), Direction()); }
    void SetTravel(float travel) { tf->SetLocalPosition(Direction() * -travel); }

    float reach_;
    float largestScale_;
    float pitch_ = 1;
    int panCount_ = 0;
    int selectedPanID_ = 0;
    /// The pan that is being snapped to. None while the finger or a glide moves the carousel.
    std::optional<int> destination_;
};

}  // namespace game
