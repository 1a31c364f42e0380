#pragma once

namespace game {

// How many there are of each thing that the save refers to by number. Equipment 0 is "none".

inline constexpr int kWeaponCount = 73;
inline constexpr int kHelmCount = 21;
inline constexpr int kBracersCount = 16;
inline constexpr int kBootsCount = 16;
inline constexpr int kCloakCount = 15;
inline constexpr int kAreaCount = 10;
inline constexpr int kGemBossCount = 5;
inline constexpr int kQuestKindCount = 11;
inline constexpr int kQuestSlotCount = 3;

}  // namespace game
