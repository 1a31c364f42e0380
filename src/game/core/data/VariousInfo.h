#pragma once

#include <array>
#include <string_view>

#include "game/Game.h"
#include "game/core/data/Counts.h"

namespace game {

struct CloakInfo {
    Color c;
    std::string_view name;
};

/// The cloaks, and the steps by which the bosses grow stronger as the hero wins them.
namespace VariousInfo {

template <class T>
using PerCloak = std::array<T, kCloakCount>;

// Read qualified, as VariousInfo::cloakInfo, the tables are named as the members of a struct are.
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr PerCloak<CloakInfo> cloakInfo{{
    {Color::Bytes(0, 0, 0, 0), "No Cloak"},
    {Color::Bytes(0, 80, 0), "Rotten Cloak"},
    {Color::Bytes(80, 0, 0), "Stinking Cloak"},
    {Color::Bytes(0, 0, 80), "Cloak Of The Newbie"},
    {Color::Bytes(100, 0, 180), "Cloak of the Wizard"},
    {Color::Bytes(255, 255, 0), "Shining Cloak"},
    {Color::Bytes(255, 0, 255), "Cloak of Witches"},
    {Color::Bytes(0, 255, 255), "Cloak of the Sea"},
    {Color::Bytes(0, 255, 0), "Cloak of the Forest"},
    {Color::Bytes(0, 80, 255), "Heavenly Cloak"},
    {Color::Bytes(255, 0, 0), "Flame Cloak"},
    {Color::Bytes(174, 0, 255), "Cloak of the Magical Knight"},
    {Color::Bytes(90, 90, 90), "Cloak of Shadow"},
    {Color::Bytes(255, 255, 255), "Cloak of Mystery"},
    {Color::Bytes(0, 0, 0), "Cloak of the Demon"},
}};

/// The best score that opens the next cloak's challenge, before it is multiplied by the number of open areas.
inline constexpr PerCloak<int> cloakBossAppearHighscoreList{7000,  11000, 17000, 22000, 25000, 28000, 31000, 34000,
                                                            37000, 40000, 44000, 48000, 53000, 60000, 100000};

/// The gravity scale of each body of a ragdoll.
inline constexpr std::array<float, 6> ikGravityScale{1.5f, 1, 1.5f, 1.2f, 3, 2.5f};
// NOLINTEND(readability-identifier-naming)

// Boss tuning

/// Seconds between two rounds of a boss's loop.
inline constexpr PerCloak<float> enemyLoopDelayList{0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.1f, 0.1f, 0.1f,
                                                    0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
inline constexpr PerCloak<int> energyBlastShootAmountList{1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
inline constexpr PerCloak<int> blasterShootAmountList{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4};
inline constexpr PerCloak<float> blasterRotationSpeedList{1,    1.5f, 1.8f, 2, 2.2f, 2.5f, 2.8f, 3,
                                                          3.2f, 3.5f, 3.8f, 4, 4.2f, 4.5f, 5};
inline constexpr PerCloak<float> electricPetMoveSpeedList{4, 5.5f, 6, 6.5f, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

struct RobotStats {
    float moveSpeed;
    int ballsPerVolley;
    float ballSpeed;
};

inline constexpr PerCloak<RobotStats> flyingLightningBallRobotStatList{{
    {5, 1, 20},
    {6, 1, 25},
    {7, 1, 30},
    {6, 2, 25},
    {7, 2, 30},
    {8, 2, 35},
    {9, 2, 40},
    {6, 3, 35},
    {7, 3, 40},
    {8, 3, 45},
    {9, 3, 50},
    {6, 4, 45},
    {7, 4, 50},
    {8, 4, 60},
    {9, 5, 70},
}};

struct ArrowFan {
    float speedFactor;
    /// Degrees between neighbouring arrows.
    float angleStep;
    int arrowsPerSide;
};

/// By the boots boss's difficulty level plus the boots won, of which ten count.
inline constexpr std::array<ArrowFan, 33> arrowAngleList{{
    {1, 40, 1},    {1.1f, 20, 1}, {1.2f, 30, 1}, {1.3f, 40, 1}, {1.4f, 20, 1}, {1.5f, 30, 1}, {1.6f, 40, 1},
    {1.7f, 20, 1}, {1.8f, 30, 1}, {1.9f, 40, 1}, {2, 20, 1},    {1.5f, 40, 2}, {1.5f, 30, 2}, {1.6f, 20, 2},
    {1.6f, 40, 2}, {1.7f, 20, 2}, {1.7f, 40, 2}, {1.8f, 30, 2}, {1.8f, 20, 2}, {1.9f, 40, 2}, {1.9f, 20, 2},
    {2, 20, 2},    {2.1f, 40, 2}, {2.1f, 30, 2}, {2.2f, 20, 2}, {2.2f, 40, 2}, {2.3f, 20, 2}, {2.3f, 40, 2},
    {2.4f, 30, 2}, {2.4f, 20, 2}, {2.5f, 40, 2}, {2.5f, 20, 2}, {2.6f, 20, 2},
}};

// What the bosses say as they enter the hidden stage

/// By the number of cloaks won. The other bosses pick a line at random.
inline constexpr std::string_view cloakBossSpeechList[] = {
    "I've never seen you before. Who are you?",
    "That's the guy we met last time. Good to see you!",
    "Hmm... we meet often. Is it just a coincidence?",
    "Why do you keep coming? Just because of my cloak?",
    "My power is getting stronger because of the duel with you!",
    "I guess My meeting with you is destined to continue.",
    "Do you want my cloak so much? Then come and take it from me!",
    "My power is becoming infinitely strong!",
    "I don't know why, but I think you and I are on the same page.",
    "Did you come here because you were bored again?",
    "Do you still need more of my cloak?",
    "I now feel so strong that I can't handle it.",
    "I think you're friendly now. Let's start a duel!",
    "Now I know! We were the same.",
};

inline constexpr std::string_view bracersBossSpeechList[] = {
    "GRRRRRR!",
    "GRRR!",
};

inline constexpr std::string_view bootsBossSpeechList[] = {
    "YOU CAN NOT ESCAPE FROM MY SIGHT!",
    "My arrows are faster than the light!",
    "You look dull",
    "I'll make you a hedgehog!",
};

inline constexpr std::string_view helmBossSpeechList[] = {
    "My spear is special!", "There is no weapon stronger than my spear!", "My spear moves on my orders!",
    "You are weak!",        "You can not beat me with your skills!",
};

inline constexpr std::string_view gemBossSpeechList[] = {
    "My pet can be used for 10 hour with only one AAA battery!",
    "My pet is wireless!",
    "My pet is very expensive, but it is worth it!",
    "I will make you a charcoal!",
};

inline constexpr std::string_view gemBoss2SpeechList[] = {
    "You never get my crystals!",
    "My Pet is a Super Special Limited Edition!",
    "Be careful, if you don't want to be electrocuted by 500 million volts!",
    "I read half a million pages of instructions to control this pet!",
};

inline constexpr std::string_view gemBoss3SpeechList[] = {
    "Did you come here to steal my gems again?",
    "You will not take my gems anymore!",
    "My pets are evolving!",
    "You are such a nuisance!",
};

inline constexpr std::string_view gemBoss4SpeechList[] = {
    "Funny. Are you here again?",
    "I will defeat you with this plasma rifle!",
    "Kneel down! I'll give you a piece of crystal!",
    "I can handle large rifles freely!",
};

inline constexpr std::string_view gemBoss5SpeechList[] = {
    "You love gem very much like me",
    "My hobby is collecting special weapons",
    "Have you ever been hit by a shield?",
    "The sound of the motor is a little annoying",
};

}  // namespace VariousInfo
}  // namespace game
