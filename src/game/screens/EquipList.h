#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/core/Saved.h"

namespace game {

enum class EquipKind { Weapon, Helm, Bracers, Boots, Cloak };
inline constexpr int kEquipKindCount = 5;

/// One kind of equipment as the menus see it, whichever catalogue it comes from. Item 0 is "none".
class EquipList {
public:
    struct Item {
        std::string_view type;
        /// A translation key.
        std::string_view name;
        /// In gems. Cloaks have none: they go by the best score.
        int price = 0;
    };

    explicit EquipList(EquipKind kind) : kind_(kind) {}

    int Count() const { return Unlocked().max + 1; }
    Item operator[](int id) const;
    /// The id of the newest item that has been won.
    SavedNumber Unlocked() const;
    /// The id of the one that the hero wears.
    SavedNumber Selected() const;
    /// Whether there is an item after the newest, and the gem total has reached its price.
    bool GemsReachTheNext() const;

    /// Puts an item's picture into a square image, which needs a light backing.
    void Show(int id, Image& image) const;

private:
    const Sprite* PictureOf(int id) const;

    EquipKind kind_;
};

/// The cheapest item of any kind that a gem total does not reach.
struct NextItem {
    EquipKind kind = EquipKind::Weapon;
    int id = 0;
    int price = 0;
    /// The highest price that has been reached, among the kinds that still have something to offer.
    int priceBefore = 0;

    /// Of two at one price, the earlier kind. None when everything has been reached.
    static std::optional<NextItem> Beyond(int gems);
};

}  // namespace game
