#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "game/screens/Carousel.h"
#include "game/screens/EquipList.h"
#include "game/screens/PickOrLockButton.h"

namespace game {

/// The equipment panel's column of items, one kind at a time. It keeps its list and its place while it is closed.
class SnapScroller : public Carousel, public Singleton<SnapScroller> {
public:
    struct Pan {
        Image* IMG_Backing = nullptr;
        Image* IMG_Item = nullptr;
        GameObject* GO_Lock = nullptr;
        GameObject* GO_Worn = nullptr;
    };

    /// As many as the longest list needs.
    std::array<Pan, kWeaponCount> pans;
    /// The tabs, by kind.
    std::array<Image*, kEquipKindCount> IMG_EquipSelectBtnList{};
    PickOrLockButton selectOrLock;
    Label* TXT_EquipType = nullptr;
    Label* TXT_EquipName = nullptr;
    GameObject* GO_NeedGemAmount = nullptr;
    Label* TXT_NeedGemAmount = nullptr;

    SnapScroller();

    /// A tab: opens its list on the item that is worn, unless that list is showing.
    void ShowKind(EquipKind kind);
    void ShowItem(EquipKind kind, int id);

    /// Puts the selected item on, and shows it off on the title.
    void Choose() override;

    void OnEnable() override;

private:
    void ShowPans();
    void ShowSelectedPan() override;

    std::optional<EquipKind> kind_;
};

}  // namespace game
