#include "drive/bot/Tactics.h"

#include <utility>

#include "engine/physics/Physics.h"

namespace drive {
namespace {

using game::WeaponFamily;

constexpr Vec2 kBodyAndMargin{4, 5};
constexpr float kForesight = 0.5f;
constexpr int kForesightSteps = 6;
constexpr float kChestHeight = 2;
// Four times the world's.
constexpr float kHisGravity = -4 * engine::Physics::kGravity.y;
// A tap this near to an enemy is taken for a strike.
constexpr float kTapRadius = 5.5f;
constexpr float kEdgeMargin = 4;
constexpr float kRefugeSpacing = 5;
constexpr float kRefugeHeights[] = {2, 9, 14};
// An enemy's blow reaches some 15 units, the hammer's, and he steps or leaps in before it; nearer than this to
// anyone a refuge is soon struck, while farther the middle of the view counts for more.
constexpr float kRoomWorthHaving = 24;
// How far a dash carries him: 100 units a second for a sixth of a second. The spear's spin flies faster and for
// longer, bouncing off the edges; its first stretch is as far as he can foresee it.
constexpr float kSwipeLength = 16;
constexpr float kSpinLength = 30;
constexpr int kDashSteps = 4;
constexpr float kSwipeBand = 3;
constexpr int kCrowd = 4;
// A ball flies 8 units a second for 3 s.
constexpr float kBallReach = 24;
constexpr int kBallCrowd = 3;
constexpr float kRingReach = 20;
// The hammer flies 0.6 s at 50 units a second before it turns back.
constexpr float kHammerReach = 30;
constexpr float kTrapReach = 12;
constexpr int kMostRiskTaken = 2;
constexpr float kNearlyCharged = 0.7f;

/// Where a body put at a point has fallen to after some seconds: nobody stays up in the air.
Vec2 Fallen(Vec2 chest, float seconds) {
    const float drop = kHisGravity * seconds * seconds / 2;
    return {chest.x, std::max(chest.y - drop, std::min(chest.y, kChestHeight))};
}

/// How many dangers will pass through a body that is put at a point, and falls from there, from the time of the
/// touch on.
int RiskAt(const Sight& sight, Vec2 chest) {
    return static_cast<int>(std::ranges::count_if(sight.dangers, [&](const Sight::Danger& danger) {
        for (int step = 0; step <= kForesightSteps; ++step) {
            const float after = kForesight * step / kForesightSteps;
            const Vec2 travel = danger.velocity * (sight.reaction + after);
            const Rect body = Rect::Around(Fallen(chest, after), kBodyAndMargin);
            if (body.Overlaps({danger.area.min + travel, danger.area.max + travel})) return true;
        }
        return false;
    }));
}

/// Where a thing will be `seconds` on, reckoned by its chest, which stands this high on the floor.
Vec2 WhereItWillBe(const Sight::Mover& mover, float seconds) {
    const Vec2 point = mover.After(seconds);
    return {point.x, std::max(point.y, kChestHeight)};
}

Vec2 WhereItWillBe(const Sight& sight, const Sight::Mover& mover) {
    return WhereItWillBe(mover, sight.reaction);
}

float RoomAt(const Sight& sight, Vec2 point) {
    float room = sight.view.Size().x;
    for (const auto& foe : sight.foes) room = std::min(room, Distance(point, WhereItWillBe(sight, foe)));
    return room;
}

Vec2 StanceFor(const Sight& sight, Vec2 hero, Vec2 foe) {
    if (sight.family == WeaponFamily::Staff) return hero;
    if (Distance(hero, foe) < sight.reach.x) return {hero.x, foe.y};
    return {foe.x + std::copysign(sight.reach.x + 1, hero.x - foe.x), foe.y};
}

/// A tap that misses, since the enemy moved meanwhile, leaps him to the tapped point instead.
int RiskOfStrike(const Sight& sight, Vec2 hero, Vec2 foe) {
    return std::max(RiskAt(sight, StanceFor(sight, hero, foe)), RiskAt(sight, foe));
}

/// Where he is carried meanwhile by the way he moves, a fall above all, unless a touch has just put him somewhere.
Vec2 Drifted(const Sight& sight, Vec2 hero) {
    if (hero != sight.hero.position) return hero;
    return WhereItWillBe(sight, sight.hero);
}

/// The nearest enemy who can be struck from a place that no more than `risk` dangers will pass through. The last
/// touch has most likely felled a weak one already, so he comes last; but while nobody else is in reach he is tapped
/// again, since a strike that finds nobody costs no more than a pause.
std::optional<Move> Strike(const Sight& sight, Vec2 hero, const std::optional<Move>& last, int risk) {
    std::optional<Move> best;
    std::pair<bool, float> bestRank;
    for (const auto& foe : sight.foes) {
        const Vec2 point = WhereItWillBe(sight, foe);
        if (!sight.view.Contains(point) || RiskOfStrike(sight, hero, point) > risk) continue;
        const bool dealtWith = !foe.strong && last && last->target == foe.slot;
        const std::pair rank{dealtWith, Distance(hero, point)};
        if (best && rank >= bestRank) continue;
        best = Move{Move::Kind::Strike, point, foe.slot};
        bestRank = rank;
    }
    return best;
}

/// A strike through as few dangers as he can, but no more than a couple of blows.
std::optional<Move> LeastRiskyStrike(const Sight& sight, Vec2 hero, const std::optional<Move>& last) {
    for (int risk = 1; risk <= kMostRiskTaken; ++risk) {
        if (auto move = Strike(sight, hero, last, risk)) return move;
    }
    return std::nullopt;
}

/// The safest open spot: low, roomy, and away from the edges, where enemies appear.
Move Dodge(const Sight& sight) {
    Move best;
    float bestWorth = -1e9f;
    for (const float y : kRefugeHeights) {
        for (float x = sight.view.min.x + kEdgeMargin; x < sight.view.max.x - kEdgeMargin; x += kRefugeSpacing) {
            const float room = RoomAt(sight, {x, y});
            if (room < kTapRadius) continue;
            const float worth = std::min(room, kRoomWorthHaving) - 100 * static_cast<float>(RiskAt(sight, {x, y})) -
                                y / 3 - std::abs(x - sight.view.Centre().x) / 5;
            if (worth <= bestWorth) continue;
            bestWorth = worth;
            best.point = {x, y};
        }
    }
    return best;
}

std::optional<Move> Collect(const Sight& sight) {
    for (const auto& prize : sight.prizes) {
        const Vec2 point = WhereItWillBe(sight, prize);
        if (RiskAt(sight, point) == 0 && RoomAt(sight, point) >= kTapRadius) return Move{Move::Kind::Leap, point};
    }
    return std::nullopt;
}

/// How many enemies a swipe in a direction would meet, on a band as wide as the hero and this long.
int InTheWay(const Sight& sight, Vec2 hero, Vec2 direction, float length) {
    return static_cast<int>(std::ranges::count_if(sight.foes, [&](const Sight::Foe& foe) {
        const Vec2 offset = WhereItWillBe(sight, foe) - hero;
        return Dot(offset, direction) > 0 && Dot(offset, direction) < length &&
               std::abs(Cross(offset, direction)) < kSwipeBand;
    }));
}

/// Toward the enemy whose line holds the most, if they are at least `fewest`.
std::optional<Move> SwipeThrough(const Sight& sight, Vec2 hero, float length, int fewest) {
    int most = fewest - 1;
    std::optional<Move> best;
    for (const auto& aim : sight.foes) {
        const Vec2 direction = (WhereItWillBe(sight, aim) - hero).Normalized();
        const int met = InTheWay(sight, hero, direction, length);
        if (met <= most) continue;
        most = met;
        best = Move{Move::Kind::Swipe, direction};
    }
    return best;
}

/// The bow's volley flies level from his chest, to the side that he turns to.
std::optional<Move> Volley(const Sight& sight, Vec2 hero) {
    const float length = sight.view.Size().x;
    const int right = InTheWay(sight, hero, {1, 0}, length);
    const int left = InTheWay(sight, hero, {-1, 0}, length);
    if (std::max(left, right) == 0) return std::nullopt;
    return Move{Move::Kind::Swipe, {right >= left ? 1.f : -1.f, 0}};
}

/// The staff's ring of balls spreads all round him, so that only the distance counts.
std::optional<Move> Ring(const Sight& sight, Vec2 hero) {
    const auto near = std::ranges::find_if(
        sight.foes, [&](const Sight::Foe& foe) { return Distance(WhereItWillBe(sight, foe), hero) < kRingReach; });
    if (near == sight.foes.end()) return std::nullopt;
    return Move{Move::Kind::Swipe, (WhereItWillBe(sight, *near) - hero).Normalized()};
}

/// A full gauge makes the swipe his weapon's special, worth a touch whenever an enemy is within its reach: the
/// sword's ball and the spear's spin cross the view, the axe rebounds inside it, and the hammer flies far out. The
/// thrown axe leaves him bare-handed until he has picked it up again, but the gauge fills again only once he has.
std::optional<Move> Special(const Sight& sight, Vec2 hero) {
    switch (sight.family) {
        case WeaponFamily::BareHands: return std::nullopt;
        case WeaponFamily::Bow: return Volley(sight, hero);
        case WeaponFamily::Staff: return Ring(sight, hero);
        case WeaponFamily::Hammer: return SwipeThrough(sight, hero, kHammerReach, 1);
        default: return SwipeThrough(sight, hero, sight.view.Size().x, 1);
    }
}

/// Uncharged, a swipe is a weaker blow: a dash through a crowd, the staff's single ball along a line of them, or
/// the bow's stun trap toward those who come near, while none lies on the field.
std::optional<Move> PlainSwipe(const Sight& sight, Vec2 hero) {
    switch (sight.family) {
        case WeaponFamily::Bow:
            if (sight.trapLaid) return std::nullopt;
            return SwipeThrough(sight, hero, kTrapReach, 1);
        case WeaponFamily::Staff: return SwipeThrough(sight, hero, kBallReach, kBallCrowd);
        default: return SwipeThrough(sight, hero, kSwipeLength, kCrowd);
    }
}

/// Whether the swipe carries him along its way: an uncharged blow of a melee weapon is a dash, and so are the sword's
/// charged dash and the spear's spin. The bow, the staff and the thrown axe and hammer leave him where he stands.
bool Dashes(const Sight& sight) {
    switch (sight.family) {
        case WeaponFamily::Bow:
        case WeaponFamily::Staff: return false;
        case WeaponFamily::Axe:
        case WeaponFamily::Hammer: return !sight.charged;
        default: return true;
    }
}

/// A dash that would carry him into a danger is no swipe to make.
bool DashIsSafe(const Sight& sight, Vec2 hero, Vec2 direction) {
    const float length = sight.charged && sight.family == WeaponFamily::Spear ? kSpinLength : kSwipeLength;
    for (int step = 1; step <= kDashSteps; ++step) {
        if (RiskAt(sight, hero + direction * (length * step / kDashSteps)) > 0) return false;
    }
    return true;
}

/// The gauge does not drain during a blow, so with nobody in reach he swipes the air toward the nearest enemy, or
/// along the floor toward the middle of the view, rather than let the charge of even one blow run out: the axe's
/// four blows fill the gauge only if none of their charge has drained. The bow's and the staff's swipes lay a trap
/// or cast a ball instead, which he keeps for enemies.
std::optional<Move> HoldTheCharge(const Sight& sight, Vec2 hero) {
    if (sight.family == WeaponFamily::Bow || sight.family == WeaponFamily::Staff) return std::nullopt;
    const auto nearest = std::ranges::min_element(
        sight.foes, {}, [&](const Sight::Foe& foe) { return Distance(WhereItWillBe(sight, foe), hero); });
    const Vec2 toward =
        nearest != sight.foes.end() ? WhereItWillBe(sight, *nearest) - hero : Vec2{sight.view.Centre().x - hero.x, 0};
    const Vec2 direction = toward.x == 0 && toward.y == 0 ? Vec2{1, 0} : toward.Normalized();
    for (const Vec2 way : {direction, -direction}) {
        if (DashIsSafe(sight, hero, way)) return Move{Move::Kind::Swipe, way};
    }
    return std::nullopt;
}

/// A dodge would drain the gauge, and with a melee weapon only blows that land one after another fill it; the special
/// that a few more of them bring is worth a blow taken. The bow's and the staff's strikes reach from afar.
bool NearlyCharged(const Sight& sight) {
    const bool melee = sight.family != WeaponFamily::Bow && sight.family != WeaponFamily::Staff;
    return melee && !sight.charged && sight.charge >= kNearlyCharged;
}

std::optional<Move> Swipe(const Sight& sight, Vec2 hero) {
    const auto move = sight.charged ? Special(sight, hero) : PlainSwipe(sight, hero);
    if (move && Dashes(sight) && !DashIsSafe(sight, hero, move->point)) return std::nullopt;
    return move;
}

}  // namespace

Move FollowTheTarget(const Sight& sight, Move move, float seconds) {
    if (move.kind != Move::Kind::Strike) return move;
    const auto foe = std::ranges::find(sight.foes, move.target, &Sight::Foe::slot);
    if (foe == sight.foes.end()) return move;
    move.point = WhereItWillBe(*foe, seconds);
    return move;
}

std::optional<Move> ChooseMove(const Sight& sight, const std::optional<Move>& last, bool impatient) {
    // He has not seen the result of his last touch yet, but he knows where it sent the hero.
    Vec2 hero = sight.hero.position;
    if (last && last->kind == Move::Kind::Leap) hero = last->point;
    if (last && last->kind == Move::Kind::Strike) hero = StanceFor(sight, hero, last->point);

    const std::optional<Move> strike = Strike(sight, hero, last, 0);
    // One who has been kept from striking for long enough takes a blow or two to land his own: dodging for ever
    // does not keep him from being hit either. So does one whose melee weapon is nearly charged.
    const auto bold = [&] {
        return impatient || NearlyCharged(sight) ? LeastRiskyStrike(sight, hero, last) : std::nullopt;
    };
    if (RiskAt(sight, hero) > 0 || RiskAt(sight, Drifted(sight, hero)) > 0) {
        return strike ? strike : bold().value_or(Dodge(sight));
    }
    // A gauge that is filling drains as soon as he stops striking, so the prizes wait while it does.
    const bool charging = sight.charge > 0 && !sight.charged && strike;
    if (const auto move = Collect(sight); move && !charging && Distance(move->point, hero) > 1) return move;
    if (const auto move = Swipe(sight, hero); move && (!last || last->kind != Move::Kind::Swipe)) return move;
    if (strike) return strike;
    if (const auto move = bold()) return move;
    return sight.charge > 0 && !sight.charged ? HoldTheCharge(sight, hero) : std::nullopt;
}

}  // namespace drive
