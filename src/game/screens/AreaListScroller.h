#pragma once

#include <array>

#include "engine/draw/Stage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/data/Counts.h"
#include "game/screens/Carousel.h"
#include "game/screens/PickOrLockButton.h"

namespace game {

/// The row of areas from which a game starts. Each time that it opens, it may unlock the next area.
class AreaListScroller : public Carousel, public Singleton<AreaListScroller> {
public:
    /// After the last area comes a building site, which is never open.
    static constexpr int kPanCount = kAreaCount + 1;
    static constexpr float kPanSize = 400;

    struct Pan {
        Image* IMG_SquaretBG = nullptr;
        Image* IMG_AreaBorderLineFiller = nullptr;
        Label* TXT_AreaCondition = nullptr;
        /// On the area that this opening has unlocked.
        GameObject* GO_CircleElectric = nullptr;
        /// On the area that the play button would start.
        GameObject* GO_Chosen = nullptr;
        Image* IMG_ChosenHero = nullptr;

        GameObject* GO_Playable = nullptr;
        Label* TXT_BestScore = nullptr;

        GameObject* GO_Locked = nullptr;
        Label* TXT_Needs = nullptr;

        float fillAmount = 0;
    };

    std::array<Pan, kPanCount> pans;
    PickOrLockButton playOrLock;

    AreaListScroller();

    void Choose() override;
    /// The list is likely to open soon, as from the title: its pictures are made ready ahead.
    void ForeseeOpening() const;

    void OnEnable() override;
    void Update() override;

private:
    static void Fix();
    void CheckUnlockingArea();
    void ShowAreaCondition(int area);
    void ShowSelectedPan() override;
};

}  // namespace game
