#include "game/core/Calc.h"

#include <cstdint>

#include "engine/draw/Camera.h"
#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "game/core/AllObjectsInfo.h"
#include "game/core/Cam.h"
#include "game/core/Saved.h"
#include "game/fighters/Player.h"

namespace game::Calc {

int FindAngleBetweenTwoVectors(Vec2 a, Vec2 b) {
    // A hair over a full turn, which is why up and left come out as 89 and 179.
    constexpr double kFullTurn = 6.2831854820251465;
    const double degrees = std::atan2(double{b.y - a.y}, double{b.x - a.x}) * 360 / kFullTurn;
    return static_cast<int>(degrees < 0 ? degrees + 360 : degrees);
}

std::optional<Vec2> LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 pA, Vec2 pB) {
    const Vec2 first = p2 - p1;
    const Vec2 second = pB - pA;
    const float area = Cross(first, second);
    if (area == 0) return std::nullopt;
    const float alongFirst = Cross(pA - p1, second) / area;
    const float alongSecond = Cross(pA - p1, first) / area;
    if (alongFirst < 0 || alongFirst > 1 || alongSecond < 0 || alongSecond > 1) return std::nullopt;
    return p1 + first * alongFirst;
}

bool IsVisibleCharacterOnScreen(Vec2 point, float margin) {
    const Vec2 centre = Cam::instance->tf->Position();
    const Vec2 half = Cam::instance->screenSize;
    return point.x - margin > centre.x - half.x && point.y - margin > centre.y - half.y &&
           point.x + margin < centre.x + half.x && point.y + margin < centre.y + half.y;
}

Vec2 WorldPosToCanvasPos(Vec2 point) {
    const Vec2 share = Camera::instance->WorldToViewport(point);
    return {(share.x - 0.5f) * Canvas::kSize.x, (share.y - 0.5f) * Canvas::kSize.y};
}

WeaponFamily KindOfWeapon(int weaponID) {
    constexpr int kFamilies = 6;
    return weaponID <= 0 ? WeaponFamily::BareHands : WeaponFamily{(weaponID - 1) % kFamilies + 1};
}

bool DemageWithTheCharacter(Armour& armour, float power, int firstPiece) {
    // A piece that broke in the last hit still holds its mark, which is no defence, and no debt either. Spent as if
    // it were a defence, the mark would add 99999 to the power, and the next hit, however light, would break every
    // piece after it. That would be a plain fault, and it is mended here on purpose: a broken piece passes the power
    // on as it came.
    for (float& defence : armour) defence = std::max(defence, 0.f);
    const bool absorbs = std::ranges::any_of(armour, [](float defence) { return defence > 0; });

    for (std::size_t i = 0; i < armour.size() && power > 0; ++i) {
        float& defence = armour[(firstPiece + i) % armour.size()];
        if (defence <= 0) continue;
        const float before = std::exchange(defence, defence > power ? defence - power : kJustBroken);
        power -= before;
    }
    return absorbs;
}

bool IsEmptyField() {
    return std::ranges::none_of(AllObjectsInfo::enemy, [](const Enemy& enemy) {
        return enemy.IsAlive() && enemy.objName.find("Obj") == std::string_view::npos;
    });
}

bool IsTherePlayerInTheEnemyRangeOfAttack(int slot, Vec2 attackRange, float extraRange) {
    const Player& hero = *Player::instance;
    return Distance(hero.Position(), AllObjectsInfo::enemy[slot].pos) < attackRange.x + hero.hitSize + extraRange;
}

std::optional<int> FindEnemiesForMeleeAttack(Vec2 point) {
    const auto reach = static_cast<float>(Player::instance->basicAttackRangeWidth);
    for (int slot = 0; slot < AllObjectsInfo::ArrayLength; ++slot) {
        const Enemy& enemy = AllObjectsInfo::enemy[slot];
        if (enemy.IsAlive() && Distance(point, enemy.pos) < enemy.hitSize + reach) return slot;
    }
    return std::nullopt;
}

std::optional<int> FindClosestEnemyNumberThePosition(Vec2 point, float margin) {
    float best = 999;
    std::optional<int> closest;
    for (int slot = 0; slot < AllObjectsInfo::ArrayLength; ++slot) {
        const Enemy& enemy = AllObjectsInfo::enemy[slot];
        if (!enemy.IsAlive() || !IsVisibleCharacterOnScreen(enemy.pos, margin)) continue;
        const float distance = Distance(point, enemy.pos);
        if (distance >= best) continue;
        best = distance;
        closest = slot;
    }
    return closest;
}

// Clamped to the largest number rather than wrapped, every wait would end as soon as it began, from 2038 on.
int GetRealTime() {
    return static_cast<int>(static_cast<std::uint32_t>(Device::instance->SecondsSince1970()));
}

int RealTimeIn(int seconds) {
    return static_cast<int>(static_cast<std::uint32_t>(GetRealTime()) + static_cast<std::uint32_t>(seconds));
}

int SecondsUntil(int realTime) {
    return static_cast<int>(static_cast<std::uint32_t>(realTime) - static_cast<std::uint32_t>(GetRealTime()));
}

int GetTheAreaScore(int areaIndex) {
    return areaIndex < 0 ? 0 : Saved::AreaScore(areaIndex).Get();
}

}  // namespace game::Calc
