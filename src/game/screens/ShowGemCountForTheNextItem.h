#pragma once

#include "engine/ui/Label.h"
#include "game/screens/EquipList.h"

namespace game {

/// The title's widget with the cheapest item that the gems have not reached yet, and the way there.
class ShowGemCountForTheNextItem : public Component, public Singleton<ShowGemCountForTheNextItem> {
public:
    /// All that is seen and pressed. It is hidden before the first gem and after the last item.
    GameObject* GO_Button = nullptr;
    Image* IMG_NextItem = nullptr;
    Image* IMG_NextItemBG = nullptr;
    Image* IMG_FillerForTheNextItem = nullptr;
    Label* TXT_GemCountForTheNextItem = nullptr;

    /// The point of the canvas to which won gems fly.
    static Vec2 GemTarget() { return instance->IMG_NextItemBG->tf->Position(); }

    void Show();
    /// Opens the equipment panel on the item.
    void PushedButton() const;

    void OnEnable() override { IMG_FillerForTheNextItem->SetFillAmount(0); }
    void Update() override;

private:
    std::optional<NextItem> next_;
    float fillAmount_ = 0;
};

}  // namespace game
