// What must hold for every enemy of the areas.

#include <cmath>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "EnemyTest.h"
#include "game/fighters/rig/AttackWarning.h"

namespace game {
namespace {

struct Member {
    std::string name;
    Kind kind;
    /// The clips of the moves that he has from the sixth area on, and what they shoot.
    std::vector<std::string> moves;
    std::vector<Kind> shots = {};
    /// For each number of the area. Those who pay 1000 drop a gem too.
    int points = 1000;
    int spawnValue = 1;
    /// The moves that an event of one clip starts, as a fight shows them: a clip begun straight out of another
    /// ("landing>swordCut"), or a volley of arrows by their angles above level ("volley 0 15 30").
    std::vector<std::string> sparked = {};
    /// A mage's ground bolts fall beside a hero who stands still, and his other spells may be long in reaching him.
    bool sparesAnIdleHero = false;
};

const Member kRoster[] = {
    {"Enemy1", Kind::Enemy1, {"swordCut", "swordRise"}, {}, 100},
    {"Enemy2", Kind::Enemy2, {"axeChop", "axeWheel"}, {}, 100},
    {"Enemy5", Kind::Enemy5, {"bowShot"}, {Kind::Arrow1}, 100},
    {"Enemy9", Kind::Enemy9, {"guardWalk", "guard", "cross"}, {}, 200},
    {"Enemy10Sword",
     Kind::Enemy10,
     {"spinLeap", "counteringCut"},
     {},
     1000,
     1,
     {"counteringCut>swordRise", "counteringCut>spinLeap"}},
    {"Enemy10Axe", Kind::Enemy10, {"spinLeap", "counteringChop"}, {}, 1000, 2, {"counteringChop>axeWheel"}},
    {"Enemy10Spear", Kind::Enemy10, {"spinLeap", "counteringThrust"}, {}, 1000, 3, {"counteringThrust>spearPlunge"}},
    {"Enemy10Hammer", Kind::Enemy10, {"spinLeap", "counteringSmash"}, {}, 1000, 4, {"counteringSmash>hammerHeave"}},
    {"Enemy11", Kind::Enemy11, {"bowShot", "fanShot"}, {Kind::Arrow1}, 1000, 1, {"volley -60 -30 0"}},
    {.name = "Enemy12",
     .kind = Kind::Enemy12,
     .moves = {"staffCast", "handLightning"},
     .shots = {Kind::Lightning1, Kind::Lightning2},
     .sparesAnIdleHero = true},
    {"Enemy13", Kind::Enemy13, {"cross", "dashPunch", "dash", "slam"}, {Kind::Blast}},
    {"Enemy14", Kind::Enemy14, {"spinLeap", "swordCut", "homingCast", "guard"}, {Kind::HommingMagic3}},
    {"Enemy15", Kind::Enemy15, {"spinLeap", "hexedChop", "hexedWheel", "guard"}, {Kind::HommingMagic3}},
    {"Enemy16", Kind::Enemy16, {"spinLeap", "stomp", "hammerSmash", "guard"}, {Kind::HommingMagic3}},
    {"Enemy17", Kind::Enemy17, {"spinLeap", "spearDash", "spearThrust", "guard"}, {Kind::GroundCrack}},
    {"Enemy18",
     Kind::Enemy18,
     {"bowShot", "fanShot", "dodgeRoll"},
     {Kind::Arrow1},
     1000,
     1,
     {"volley -60 -30 0", "volley 0 15 30"}},
    {"Enemy19", Kind::Enemy19, {"cross", "dashPunch", "dash", "slam", "backLeap", "backDash"}, {Kind::Blast}},
    {.name = "Enemy20",
     .kind = Kind::Enemy20,
     .moves = {"staffCast", "handLightning", "ringCast"},
     .shots = {Kind::Lightning1, Kind::Lightning2, Kind::HommingMagic3},
     .sparesAnIdleHero = true},
};

void PrintTo(const Member& member, std::ostream* out) {
    *out << member.name;
}

/// Tells, frame by frame, what a fight shows of one enemy's moves: the clip that he plays, the clip that he has
/// begun straight out of the last one, and the angles of the arrows that have just left his bow together.
class MoveWatch {
public:
    explicit MoveWatch(const TypeOfEnemy& enemy) : enemy_(enemy), clip_(enemy.at->Clip().name) {}

    std::vector<std::string> Look() {
        std::vector<std::string> seen{enemy_.at->Clip().name};
        if (seen[0] != clip_) seen.push_back(fmt::format("{}>{}", std::exchange(clip_, seen[0]), seen[0]));
        if (const std::vector<int> angles = NewArrows(); angles.size() > 1)
            seen.push_back(fmt::format("volley {}", fmt::join(angles, " ")));
        return seen;
    }

private:
    static constexpr float kAngleStep = 5;

    /// Their angles above level, whichever way they fly, to the nearest step and from the lowest.
    std::vector<int> NewArrows() {
        std::set<const GameObject*> flying;
        std::vector<int> angles;
        for (const Pool::Copy& copy : Pool::instance->CopiesOf(Kind::Arrow1)) {
            if (!copy.object->ActiveSelf()) continue;
            flying.insert(copy.object);
            if (flying_.contains(copy.object)) continue;
            const Vec2 velocity = copy.object->Get<Rigidbody>()->Velocity();
            const float degrees = std::atan2(velocity.y, std::abs(velocity.x)) * 180 / std::numbers::pi_v<float>;
            angles.push_back(static_cast<int>(std::round(degrees / kAngleStep) * kAngleStep));
        }
        flying_ = std::move(flying);
        std::ranges::sort(angles);
        return angles;
    }

    const TypeOfEnemy& enemy_;
    std::string clip_;
    std::set<const GameObject*> flying_;
};

class EnemyRosterTest : public EnemyTest, public testing::WithParamInterface<Member> {
protected:
    static constexpr int kArea = 6;

    void SetUp() override {
        EnemyTest::SetUp();
        SetStage(kArea, 2);
    }

    static TypeOfEnemy& MeetHim(float xFromHero = 27) {
        TypeOfEnemy& enemy = Meet(GetParam().kind, GetParam().spawnValue, xFromHero);
        MakeTireless(enemy);
        return enemy;
    }

    /// Whether he gets at a hero who does nothing, or goes on casting at him if that spares him, without ever
    /// leaving the world.
    bool HurtsTheHero(TypeOfEnemy& enemy) {
        while (GetParam().kind == Kind::Enemy9 && enemy.SCRT_WeaponAbility) Hit(enemy, 200);
        const auto count = [] { return GetParam().sparesAnIdleHero ? Spawned(Kind::Lightning1) : Hero().hitsTaken; };
        const int before = count();
        Rect been{enemy.Position(), enemy.Position()};
        const auto hurt = [&] {
            been.min.y = std::min(been.min.y, enemy.Position().y);
            been.max.y = std::max(been.max.y, enemy.Position().y);
            return count() > before + 1 && Calc::IsVisibleCharacterOnScreen(enemy.Position(), 0);
        };
        const bool didHurt = WaitUntil(hurt, 20);
        EXPECT_GT(been.min.y, -5);
        EXPECT_LT(been.max.y, 56);
        return didHurt;
    }

    /// A fresh life of his, caught some way into a move.
    TypeOfEnemy& CaughtIn(const std::string& move, float time) {
        TypeOfEnemy& enemy = MeetHim();
        EXPECT_TRUE(FightUntil([&] { return Plays(enemy, move) && enemy.at->NormalizedTime() > time; }));
        return enemy;
    }
};

TEST_P(EnemyRosterTest, HurtsAnIdleHeroFromEitherSide) {
    for (const float side : {-27.f, 27.f}) EXPECT_TRUE(HurtsTheHero(MeetHim(side))) << side;
}

// Every move shows where it falls, and a zone shrunk below its owner's reach is no shape turned inside out.
TEST_P(EnemyRosterTest, UsesEveryMove) {
    const TypeOfEnemy& enemy = MeetHim();
    std::set<std::string> unseen(GetParam().moves.begin(), GetParam().moves.end());
    unseen.insert(GetParam().sparked.begin(), GetParam().sparked.end());
    const auto hasShot = [](Kind kind) { return Spawned(kind) > 0; };
    const auto insideOut = [&] {
        const std::optional<Vec2> warning = enemy.AT_AttackZone->SR_Rim->size;
        return enemy.COL_AttackZoneCircle->radius < 0 || (warning && (warning->x < 0 || warning->y < 0));
    };
    bool wasInsideOut = false;
    MoveWatch watch(enemy);
    FightUntil([&] {
        for (const std::string& move : watch.Look()) unseen.erase(move);
        wasInsideOut = wasInsideOut || insideOut();
        return unseen.empty() && std::ranges::all_of(GetParam().shots, hasShot);
    });
    EXPECT_EQ(unseen, std::set<std::string>{});
    EXPECT_TRUE(std::ranges::all_of(GetParam().shots, hasShot));
    EXPECT_FALSE(wasInsideOut);
}

TEST_P(EnemyRosterTest, FightsOnAfterAStunInAnyMove) {
    for (const std::string& move : GetParam().moves) {
        SCOPED_TRACE(move);
        TypeOfEnemy& enemy = CaughtIn(move, 0.1f);
        Hit(enemy, 1);
        enemy.SetFreezingTIme(1);
        WaitScaled(0.9);
        EXPECT_FALSE(enemy.COL_AttackZone->Enabled() || enemy.COL_AttackZoneCircle->Enabled());
        EXPECT_TRUE(enemy.COL_HitBox->Enabled());
        EXPECT_TRUE(HurtsTheHero(enemy));
    }
}

TEST_P(EnemyRosterTest, DiesInAnyMovePaysAndComesBackWhole) {
    for (const std::string& move : GetParam().moves) {
        SCOPED_TRACE(move);
        TypeOfEnemy& enemy = CaughtIn(move, 0.13f);
        const int gemsBefore = Spawned(Kind::Gem);
        const int scoreBefore = GM::instance->score;
        for (int blow = 0; blow < 5 && enemy.IsAlive(); ++blow) {
            enemy.hp = 1;
            Hit(enemy, 200);
        }
        ASSERT_FALSE(AllObjectsInfo::enemy[0].IsAlive());

        WaitScaled(2.9);
        EXPECT_EQ(GM::instance->score - scoreBefore, GetParam().points * kArea);
        EXPECT_EQ(Spawned(Kind::Gem) - gemsBefore, GetParam().points == 1000);
        EXPECT_FALSE(enemy.COL_HitBox->Enabled());
        EXPECT_GT(enemy.TF_CenterBone->Position().y, 0);
        EXPECT_NE(AllObjectsInfo::SCRT_EnemyList[0], nullptr);
        WaitScaled(0.3);
        EXPECT_EQ(AllObjectsInfo::SCRT_EnemyList[0], nullptr);

        ASSERT_EQ(&MeetHim(), &enemy);
        EXPECT_TRUE(HurtsTheHero(enemy));
    }
}

INSTANTIATE_TEST_SUITE_P(, EnemyRosterTest, testing::ValuesIn(kRoster), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
