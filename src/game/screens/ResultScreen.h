#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "game/screens/EndScreen.h"

namespace game {

/// Closes an area game: it shows the score, counts out the gems, and offers more of them for a video.
class ResultScreen : public EndScreen, public Singleton<ResultScreen> {
public:
    /// Gems beyond these are counted, but not pictured.
    static constexpr int kSlotCount = 50;

    Label* TXT_Score = nullptr;
    Label* TXT_NewScore = nullptr;
    Label* TXT_GemCount = nullptr;
    Label* TXT_DoubleReward = nullptr;
    Transform* TF_Buttons = nullptr;
    /// Where the buttons stand when the game brought no gems, and so no tray shows.
    Vec2 rowWithoutGems;
    GameObject* GO_GemTray = nullptr;
    GameObject* GO_BTN_DoubleReward = nullptr;
    GameObject* GO_BTN_Exit = nullptr;
    /// A slot twinkles as it is switched on.
    std::array<GameObject*, kSlotCount> GO_GemList{};
    std::array<Image*, kSlotCount> IMG_GemList{};

    void Show();
    /// The video has paid out.
    void GetDoubleReward();
    /// Does nothing while gems are still being counted out.
    void BTN_Exit();

private:
    Routine IE_Show();
    Routine IE_ShowDoubleReward();
    Routine RevealTheRest();
    void ArrangeSlots(int amount) const;
    void ShowCount(int amount);
    void BTNSwitch(bool doubleReward, bool exit) const;
    void FlyingMultipleGemsForUI() const;

    int revealed_ = 0;
    std::array<int, kSlotCount> gemImageNumberList_{};
};

}  // namespace game
