#pragma once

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

    /// Puts an item's picture into a square image, which needs a light backing.
    void Show(int id, Image& image) const;

private:
    EquipKind kind_;
};

}  // namespace game
