#include <gmock/gmock.h>

#include <fmt/core.h>

#include <optional>
#include <sstream>
#include <vector>

#include "drive/Script.h"
#include "drive/bot/Bot.h"
#include "engine/system/Input.h"
#include "game/core/Calc.h"
#include "game/core/Generator.h"
#include "game/fighters/Player.h"

namespace drive {
namespace {

using game::Generator;
using game::Kind;
using game::Player;
using game::WeaponFamily;

constexpr int kRingOfBalls = 8;

/// Counts a family's specials by what each leaves on the stage: the sword's electric ball, the thrown axe or hammer,
/// the staff's ring of balls at once. The spear's spin and the bow's volley throw nothing of their own, so theirs
/// are counted by the hero's special motion.
class SpecialsCounter {
public:
    explicit SpecialsCounter(WeaponFamily family) : family_(family) {}

    void Look() {
        switch (family_) {
            case WeaponFamily::Sword: return CountSpawns(Kind::LightningBall, 1);
            case WeaponFamily::Axe: return CountSpawns(Kind::ThrowingWeapon3, 1);
            case WeaponFamily::Hammer: return CountSpawns(Kind::ThrowingWeapon2, 1);
            // One ball is the uncharged swipe.
            case WeaponFamily::Staff: return CountSpawns(Kind::EnergeBall, kRingOfBalls);
            default: return CountMotions();
        }
    }

    int Count() const { return count_; }

private:
    void CountSpawns(Kind kind, int atOnce) {
        const int now = Generator::TallyOf(kind).spawned;
        if (spawned_ && now - *spawned_ >= atOnce) ++count_;
        spawned_ = now;
    }

    void CountMotions() {
        const Player& hero = *Player::instance;
        const bool special =
            hero.at->IsIn(game::Kolvarin::SpecialMotionZero) && hero.GetKindOfWeaponNumber() == family_;
        if (special && !inSpecial_) ++count_;
        inSpecial_ = special;
    }

    WeaponFamily family_;
    std::optional<int> spawned_;
    bool inSpecial_ = false;
    int count_ = 0;
};

/// A game of the second area with a helm, so that the gauge charges, and without pickups, so that each family keeps
/// its weapon.
void StartAreaTwo(Session& session, int weapon) {
    std::istringstream setUp(fmt::format(
        "set firstPlay 4\nset currentUnlockedHelmNumber 1\nset nopickup 1\n"
        "set currentUnlockedWeaponNumber {0}\nset selectedWeaponID {0}\nset currentUnlockedAreaNumber 1\nlaunch\n"
        "area 2\n",
        weapon));
    std::ostringstream out;
    RunScript(session, setUp, out);
}

// With a helm the gauge charges; without pickups each family keeps its weapon, but for the axe that it throws. A
// player who strikes about as fast as the bot and swipes when his weapon glows lets loose ten or more specials in
// four minutes of the second area; the bot, who also dies there with no armour but the helm, must manage half.
TEST(Bot, LetsLooseTheSpecialOfEveryFamilyAsAPlayerWould) {
    constexpr double kSeconds = 240;
    constexpr int kFewestSpecials = 5;
    for (int weapon = 13; weapon <= 18; ++weapon) {
        Session session({.seed = 1});
        StartAreaTwo(session, weapon);
        SpecialsCounter specials(game::Calc::KindOfWeapon(weapon));
        session.advance = [&](engine::Engine& engine, float seconds) {
            engine.Advance(seconds);
            specials.Look();
        };
        Bot bot(session);
        for (const double end = engine::Time::RealNow() + kSeconds;
             specials.Count() < kFewestSpecials && engine::Time::RealNow() < end;) {
            bot.Act();
        }
        EXPECT_GE(specials.Count(), kFewestSpecials) << "weapon " << weapon;
    }
}

// Whatever he does, strikes, leaps, dashes, specials, or the popups and screens that come up, a touch comes a quarter
// of a second after the glance that chose it, so never sooner than that after the touch before: at most four a second.
TEST(Bot, TouchesNoFasterThanAPlayerCan) {
    constexpr double kSeconds = 120;
    constexpr double kQuarterSecond = 0.25;
    constexpr double kHalfAFrame = 0.5 / 60;
    constexpr std::size_t kFewestTouches = 100;
    for (const int weapon : {13, 18}) {
        Session session({.seed = 2});
        StartAreaTwo(session, weapon);
        std::vector<double> touches;
        session.advance = [&](engine::Engine& engine, float seconds) {
            engine.Advance(seconds);
            if (engine::Input::PointerPressed()) touches.push_back(engine::Time::RealNow());
        };
        Bot bot(session);
        for (const double end = engine::Time::RealNow() + kSeconds; engine::Time::RealNow() < end;) bot.Act();

        ASSERT_GE(touches.size(), kFewestTouches) << "weapon " << weapon;
        for (std::size_t touch = 1; touch < touches.size(); ++touch) {
            EXPECT_GE(touches[touch] - touches[touch - 1], kQuarterSecond - kHalfAFrame)
                << "weapon " << weapon << ", touch " << touch << " at " << touches[touch] << " s";
        }
    }
}

}  // namespace
}  // namespace drive
