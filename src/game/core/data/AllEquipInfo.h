#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace game {

/// A helm, or a pair of bracers or boots. Its texts are translation keys.
struct Equip {
    std::string equipType;
    std::string equipName;
    int defencePower = 0;
    /// The gem total from which its challenge can be fought. Gems are never spent.
    int price = 0;
};

/// The armour by its ids: 0 is none, and the pieces follow in the order in which they are won.
class AllEquipInfo : public Component, public Singleton<AllEquipInfo> {
public:
    AllEquipInfo();

    std::vector<Equip> helmList;
    std::vector<Equip> bracersList;
    std::vector<Equip> bootsList;
};

}  // namespace game
