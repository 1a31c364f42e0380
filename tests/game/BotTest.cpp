#include <gmock/gmock.h>

#include <fmt/core.h>

#include <optional>
#include <sstream>

#include "drive/Script.h"
#include "drive/bot/Bot.h"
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

// With a helm the gauge charges; without pickups each family keeps its weapon, but for the axe that it throws. A
// player who strikes about as fast as the bot and swipes when his weapon glows lets loose ten or more specials in
// four minutes of the second area; the bot, who also dies there with no armour but the helm, must manage half.
TEST(Bot, LetsLooseTheSpecialOfEveryFamilyAsAPlayerWould) {
    constexpr double kSeconds = 240;
    constexpr int kFewestSpecials = 5;
    for (int weapon = 13; weapon <= 18; ++weapon) {
        Session session({.seed = 1});
        std::istringstream setUp(
            fmt::format("set firstPlay 4\nset currentUnlockedHelmNumber 1\nset nopickup 1\n"
                        "set selectedWeaponID {}\nset currentUnlockedAreaNumber 1\nlaunch\narea 2\n",
                        weapon));
        std::ostringstream out;
        RunScript(session, setUp, out);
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

}  // namespace
}  // namespace drive
