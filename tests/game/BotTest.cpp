#include <gmock/gmock.h>

#include <fmt/core.h>

#include <optional>
#include <sstream>
#include <vector>

#include "drive/Script.h"
#include "drive/bot/Bot.h"
#include "drive/bot/Sight.h"
#include "engine/draw/Camera.h"
#include "engine/system/Input.h"
#include "game/core/AllObjectsInfo.h"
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

struct PlayerCase {
    Reflexes reflexes;
    const char* name;
    /// From the glance to the touch.
    double reactionSeconds;
    double fewestSecondsBetweenTouches;
    /// In a game of the second area on average, with each of the weapons 13 to 18 but the axe.
    int fewestSpecials;
    /// The thrown axe, which he must charge with four or five blows in a row.
    int fewestAxeThrows;
};

constexpr PlayerCase kPlayers[] = {
    {Reflexes::Quick, "quick", 0.25, 0.25, 5, 5},
    {Reflexes::Ordinary, "ordinary", 0.35, 1.0 / 3, 2, 1},
};

class BotPlayerTest : public testing::TestWithParam<PlayerCase> {};

INSTANTIATE_TEST_SUITE_P(BothPlayers, BotPlayerTest, testing::ValuesIn(kPlayers),
                         [](const auto& info) { return std::string(info.param.name); });

// With a helm the gauge charges; without pickups each family keeps its weapon, but for the axe that it throws. The
// gauge fills only while blows follow each other closely: it loses 50 a second between them. The axe adds 25 a
// blow, so it asks for four in a row without a pause or five with little, which the ordinary player strikes less
// often than the quick one. Games differ, so the specials are counted over a few of them, on average.
TEST_P(BotPlayerTest, LetsLooseTheSpecialOfEveryFamilyAsAPlayerWould) {
    constexpr double kSeconds = 240;
    constexpr int kAxe = 14;
    constexpr int kGames = 4;
    const PlayerCase& player = GetParam();
    for (int weapon = 13; weapon <= 18; ++weapon) {
        const int fewest = kGames * (weapon == kAxe ? player.fewestAxeThrows : player.fewestSpecials);
        if (fewest == 0) continue;
        int specials = 0;
        for (int seed = 1; seed <= kGames && specials < fewest; ++seed) {
            Session session({.seed = static_cast<std::uint64_t>(seed)});
            StartAreaTwo(session, weapon);
            SpecialsCounter counter(game::Calc::KindOfWeapon(weapon));
            session.advance = [&](engine::Engine& engine, float seconds) {
                engine.Advance(seconds);
                counter.Look();
            };
            Bot bot(session, player.reflexes);
            for (const double end = engine::Time::RealNow() + kSeconds;
                 specials + counter.Count() < fewest && engine::Time::RealNow() < end;) {
                bot.Act();
            }
            specials += counter.Count();
        }
        EXPECT_GE(specials, fewest) << "weapon " << weapon << ", in " << kGames << " games";
    }
}

/// When the first enemies come into view, and how long after that the first tap on one of them comes.
class FirstStrike {
public:
    void Look() {
        const engine::Rect view = engine::Camera::instance->View();
        if (!arrived_ && std::ranges::any_of(game::AllObjectsInfo::enemy, [&](const game::Enemy& enemy) {
                return enemy.IsAlive() && view.Contains(enemy.pos);
            })) {
            arrived_ = engine::Time::RealNow();
        }
    }

    void Touched(Vec2 pixel) {
        const Vec2 point = engine::Camera::instance->ScreenToWorld(pixel);
        if (arrived_ && !after_ && game::Calc::FindEnemiesForMeleeAttack(point))
            after_ = engine::Time::RealNow() - *arrived_;
    }

    const std::optional<double>& After() const { return after_; }

private:
    std::optional<double> arrived_;
    std::optional<double> after_;
};

// Whatever he does, strikes, leaps, dashes, specials, or the popups and screens that come up, a touch comes a
// reaction after the glance that chose it, so never sooner after the touch before than his hand allows.
TEST_P(BotPlayerTest, TouchesNoFasterThanThePlayerCan) {
    constexpr double kSeconds = 120;
    constexpr double kHalfAFrame = 0.5 / 60;
    constexpr std::size_t kFewestTouches = 100;
    const PlayerCase& player = GetParam();
    for (const int weapon : {13, 18}) {
        Session session({.seed = 2});
        StartAreaTwo(session, weapon);
        std::vector<double> touches;
        session.advance = [&](engine::Engine& engine, float seconds) {
            engine.Advance(seconds);
            if (engine::Input::PointerPressed()) touches.push_back(engine::Time::RealNow());
        };
        Bot bot(session, player.reflexes);
        for (const double end = engine::Time::RealNow() + kSeconds; engine::Time::RealNow() < end;) bot.Act();

        ASSERT_GE(touches.size(), kFewestTouches) << "weapon " << weapon;
        for (std::size_t touch = 1; touch < touches.size(); ++touch) {
            EXPECT_GE(touches[touch] - touches[touch - 1], player.fewestSecondsBetweenTouches - kHalfAFrame)
                << "weapon " << weapon << ", touch " << touch << " at " << touches[touch] << " s";
        }
    }
}

// The first enemies of a game come into a view that is clear of them: his first strike at them comes a reaction after
// they can first be seen, and no sooner. He begins to play at moments a frame or more apart, so that one of his glances
// comes just as they appear.
TEST_P(BotPlayerTest, StrikesNoSoonerThanHeCanSeeAndReact) {
    constexpr double kHalfAFrame = 0.5 / 60;
    constexpr double kLongestWait = 30;
    const PlayerCase& player = GetParam();
    for (const double late : {0.0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3}) {
        Session session({.seed = 1});
        StartAreaTwo(session, 13);
        session.Wait(late);
        FirstStrike first;
        session.advance = [&](engine::Engine& engine, float seconds) {
            engine.Advance(seconds);
            if (engine::Input::PointerPressed()) first.Touched(engine::Input::PointerPosition());
            first.Look();
        };
        Bot bot(session, player.reflexes);
        for (const double end = engine::Time::RealNow() + kLongestWait;
             !first.After() && engine::Time::RealNow() < end;)
            bot.Act();
        ASSERT_TRUE(first.After()) << "begun " << late << " s late";
        EXPECT_GE(*first.After(), player.reactionSeconds - kHalfAFrame) << "begun " << late << " s late";
    }
}

/// Whether a tap on an enemy would be lost: he is still in a blow, unless it is the spear's spin or the bow's volley,
/// which such a tap cuts short.
bool ATapWouldBeLost() {
    const Player& hero = *Player::instance;
    const WeaponFamily family = hero.GetKindOfWeaponNumber();
    const bool cutShort = hero.at->IsIn(game::Kolvarin::SpecialMotionZero) &&
                          (family == WeaponFamily::Spear || family == WeaponFamily::Bow);
    return hero.attackingNow && !cutShort;
}

// The bot, like a player, taps again once the hero's pose turns back toward his stance, so that is when a tap must be
// taken: the blow is over as its last stretch begins, for every family's strikes, swipes, throws and specials, and
// for the fists that strike while a thrown axe is away.
TEST(Bot, AHerosBlowIsOverOnceHisPoseTurnsBack) {
    constexpr double kSeconds = 60;
    constexpr int kFewestBlows = 50;
    for (int weapon = 13; weapon <= 18; ++weapon) {
        Session session({.seed = 1});
        StartAreaTwo(session, weapon);
        bool wasInABlow = false;
        int blowsEnded = 0;
        int tapsLost = 0;
        session.advance = [&](engine::Engine& engine, float seconds) {
            engine.Advance(seconds);
            const bool inABlow = HeroInABlow();
            if (wasInABlow && !inABlow) {
                ++blowsEnded;
                if (ATapWouldBeLost()) ++tapsLost;
            }
            wasInABlow = inABlow;
        };
        Bot bot(session);
        for (const double end = engine::Time::RealNow() + kSeconds; engine::Time::RealNow() < end;) bot.Act();
        EXPECT_GE(blowsEnded, kFewestBlows) << "weapon " << weapon;
        EXPECT_EQ(tapsLost, 0) << "weapon " << weapon << ", of " << blowsEnded << " blows";
    }
}

/// Every touch of a game, where and when it came.
std::vector<std::pair<double, Vec2>> TouchesOf(std::string_view script, double seconds) {
    Session session({.seed = 3});
    StartAreaTwo(session, 13);
    std::vector<std::pair<double, Vec2>> touches;
    const double start = engine::Time::RealNow();
    session.advance = [&](engine::Engine& engine, float frame) {
        engine.Advance(frame);
        const double now = engine::Time::RealNow() - start;
        if (engine::Input::PointerPressed() && now < seconds)
            touches.emplace_back(now, engine::Input::PointerPosition());
    };
    std::istringstream lines{std::string(script)};
    std::ostringstream out;
    RunScript(session, lines, out);
    return touches;
}

// The bot of a script is one player from line to line: he remembers what he saw and did, and how late his finger
// came, so that many short lines play the same game as one long one.
TEST(Bot, PlaysOnFromOneLineOfAScriptToTheNext) {
    constexpr int kLines = 80;
    constexpr double kSecondsALine = 0.5;
    std::string shortLines;
    for (int line = 0; line < kLines; ++line) shortLines += fmt::format("bot {}\n", kSecondsALine);
    const double compared = (kLines - 1) * kSecondsALine;

    const auto inOne = TouchesOf(fmt::format("bot {}\n", kLines * kSecondsALine), compared);
    ASSERT_GE(inOne.size(), 60u);
    EXPECT_EQ(TouchesOf(shortLines, compared), inOne);
}

}  // namespace
}  // namespace drive
