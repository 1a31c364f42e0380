#pragma once

#include <array>
#include <string_view>

#include "engine/animation/PropertyAnimator.h"
#include "game/Game.h"

namespace game {

/// The popup with five gems: the prize of a video, or of a gem boss. A tap or the back key takes them.
class ShowVideoRewardGems : public Component, public Singleton<ShowVideoRewardGems> {
public:
    static constexpr int kGemCount = 5;
    static constexpr std::string_view kForAds = "ForAds";
    static constexpr std::string_view kForGemBoss = "ForGemBoss";

    GameObject* GO_Container = nullptr;
    PropertyAnimator* at = nullptr;
    std::array<Transform*, kGemCount> TF_IMG_GemList{};
    /// The pictures of the five, in the list of gems.
    static constexpr std::array<int, kGemCount> gemImageNumberList{1, 0, 2, 3, 1};

    std::string_view kindOfShow;

    static bool IsShowing() { return instance->GO_Container->ActiveSelf(); }

    void Show(std::string_view kind);
    /// The player takes the gems, once they have all come out.
    void BTN_Collect();

    // The events of its clips

    void ForAnim() const;
    void ForGemBoss();
    static void CheckMoreUnlockingEquipsForAnim();
    void FlyingMultipleGemImages() const;
    void DeActive() const { GO_Container->SetActive(false); }

private:
    Routine IE_Show();

    RoutineHandle co_;
};

}  // namespace game
