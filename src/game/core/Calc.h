#pragma once

#include <array>
#include <optional>

#include "game/Game.h"
#include "game/core/WeaponFamily.h"

/// The sums and searches that the whole game shares.
namespace game::Calc {

inline float FindAngleFromVelocity(Vec2 velocity) {
    return velocity.Angle();
}

inline Vec2 AngleToVelocity(float degrees) {
    return Vec2::FromAngle(degrees);
}

/// The direction from `a` to `b` in whole degrees, 0 to 359, cut rather than rounded: straight up is 89.
int FindAngleBetweenTwoVectors(Vec2 a, Vec2 b);

/// Where two segments cross, their ends included.
std::optional<Vec2> LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 pA, Vec2 pB);

/// Whether a point lies more than `margin` inside every edge of the view. A negative margin widens the view.
bool IsVisibleCharacterOnScreen(Vec2 point, float margin);

Vec2 WorldPosToCanvasPos(Vec2 point);

WeaponFamily KindOfWeapon(int weaponID);

/// What is left of the helm, the bracers and the boots.
using Armour = std::array<float, 3>;
/// Stands for the defence of a piece that broke in the last hit.
inline constexpr float kJustBroken = -99999;

/// Spends a hit on the armour, from `firstPiece` on. While any piece has defence left, the armour takes all of a
/// hit, however strong; the result says whether it did.
bool DemageWithTheCharacter(Armour& armour, float power, int firstPiece);

/// Whether no enemy is left that a wave has to wait for.
bool IsEmptyField();

bool IsTherePlayerInTheEnemyRangeOfAttack(int slot, Vec2 attackRange, float extraRange);

/// The slot of the first live enemy that a touch at this point is meant for.
std::optional<int> FindEnemiesForMeleeAttack(Vec2 point);

/// The slot of the nearest live enemy that is on the screen by the margin.
std::optional<int> FindClosestEnemyNumberThePosition(Vec2 point, float margin);

/// Whole seconds since 1970, in the 32 bits that the save keeps them in: from January 2038 they wrap around to the
/// lowest number. Only the time between two of them means anything, which `SecondsUntil` tells right across the wrap.
int GetRealTime();

/// The time of `GetRealTime` that comes `seconds` from now.
int RealTimeIn(int seconds);

/// The seconds from now until a time of `GetRealTime`, below 0 once it is past. Right up to 68 years either side.
int SecondsUntil(int realTime);

int GetTheAreaScore(int areaIndex);

}  // namespace game::Calc
