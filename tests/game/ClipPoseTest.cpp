#include "AttackTest.h"
#include "engine/data/Assets.h"
#include "game/core/data/AnimClips.h"
#include "game/fighters/rig/FighterStates.h"

namespace game {
namespace {

// In the units of a pose. A blade is about this long from the hand.
constexpr float kBlade = 40;
// Two figures this close are drawn as one pose.
constexpr float kOnThePose = 4;

/// How far apart two figures are drawn: the farthest that any joint or the weapon's tip stands from its place in the
/// other.
float Apart(const Skeleton& one, const Skeleton& other) {
    const auto tip = [](const Skeleton& skeleton) {
        return skeleton.points[kNearHand] + Vec2::FromAngle(skeleton.weaponAngle) * kBlade;
    };
    float farthest = Distance(tip(one), tip(other));
    for (int i = 0; i < kRigPointCount; ++i) farthest = std::max(farthest, Distance(one.points[i], other.points[i]));
    return farthest;
}

float Apart(const Pose& a, const Pose& b) {
    return Apart(Skeleton::Of(a), Skeleton::Of(b));
}

using ClipTables = std::map<std::string, const Data*, std::less<>>;

/// The times at which a clip opens its attack zone, from its own table or the one that it is like.
std::vector<float> Openings(const Data& clip, const ClipTables& clips) {
    const Data* table = &clip;
    while (!table->Find("events") && table->Find("like") && clips.contains((*table)["like"].Text())) {
        table = clips.find((*table)["like"].Text())->second;
    }
    std::vector<float> times;
    if (!table->Find("events")) return times;
    for (const Data& event : (*table)["events"].Items()) {
        if (event.At(1).Text() == "AttackZoneColOn" && !event.At(2).Text().empty())
            times.push_back(event.At(0).Float());
    }
    return times;
}

/// The key whose pose is drawn nearest to `pose`, and how far it stands.
std::pair<const FighterClip::Key*, float> NearestKey(const FighterClip& clip, const Pose& pose) {
    std::pair<const FighterClip::Key*, float> nearest{nullptr, std::numeric_limits<float>::max()};
    for (const FighterClip::Key& key : clip.keys) {
        if (const float apart = Apart(pose, key.pose); apart < nearest.second) nearest = {&key, apart};
    }
    return nearest;
}

class ClipPoses : public GameTest {};

// A blow has weight when it lands on its strongest pose: the swing runs into a key as the zone opens, and the follow
// through comes after. The hit is found at the next physics step, and the game then stands still for a moment on what
// is drawn, so the pose holds until then. A spin strikes all the way round and is held to its launch alone.
TEST_F(ClipPoses, EveryBlowLandsOnAKeyPose) {
    Launch();
    std::vector<Data> files;
    for (const std::string& name : Assets::FilesIn("clips/fighters")) files.push_back(Assets::ReadTable(name));
    ClipTables clips;
    for (const Data& file : files) {
        if (const Data* section = file.Find("clips")) {
            for (const Data& table : section->Items()) clips.emplace(table.Key(), &table);
        }
    }

    int blows = 0;
    for (const auto& [name, table] : clips) {
        const FighterClip& clip = AnimClips::instance->BaseClip((*table)["slots"].At(0).Text());
        for (const float opening : Openings(*table, clips)) {
            const auto [contact, apart] = NearestKey(clip, clip.PoseAt(opening));
            EXPECT_LT(apart, kOnThePose) << name << " opens its zone at " << opening;
            const Pose found = clip.PoseAt(opening + Time::kUnscaledStep / clip.length);
            if (found.spin == contact->pose.spin) {
                EXPECT_LT(Apart(found, contact->pose), kOnThePose) << name << " leaves its blow before it lands";
            }
            ++blows;
        }
    }
    EXPECT_GT(blows, 30);
}

using DamagedClip = AttackTest;

// The end of the clip is the pose of a fighter who dies, which a hit that he survives must never show: he staggers
// back into his stance. A killing blow jumps to that end, and he lies there while the world slows.
TEST_F(DamagedClip, OnlyAKillingBlowShowsTheDefeat) {
    constexpr float kClearOfIt = 30;
    SkipTheAvoidLesson();
    const Skeleton defeat = Skeleton::Of(AnimClips::instance->BaseClip(Kolvarin::Damaged).PoseAt(1));
    AttackInfo blow;
    blow.power = 10;
    Hero().Damaged(blow);
    ASSERT_TRUE(Hero().at->IsIn(Kolvarin::Damaged));

    float nearest = std::numeric_limits<float>::max();
    EXPECT_TRUE(WaitUntil([&] {
        nearest = std::min(nearest, Apart(Hero().at->CurrentSkeleton(), defeat));
        return Hero().at->IsIn(Kolvarin::Idle);
    }));
    EXPECT_GT(nearest, kClearOfIt) << "a stagger came near the defeat";

    DealTheLastBlow();
    EXPECT_TRUE(WaitUntil([&] {
        return Hero().at->IsIn(Kolvarin::Damaged) && Apart(Hero().at->CurrentSkeleton(), defeat) < kOnThePose;
    }));
}

}  // namespace
}  // namespace game
