#pragma once

#include <optional>
#include <vector>

#include "engine/system/GameServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// The leaderboard or the achievements, drawn over whatever the game shows until the player closes them.
class ServiceBoard : public Component {
public:
    struct Line {
        GameObject* object = nullptr;
        /// Gold for the player's own row, or for an achievement that he has.
        Image* band = nullptr;
        Label* place = nullptr;
        Label* name = nullptr;
        Label* value = nullptr;
        /// The lock or the check of an achievement.
        Image* mark = nullptr;
    };

    /// From the top. The last is kept for a player who ranks below the others.
    std::vector<Line> lines;
    /// Said when there is nothing to list.
    Label* TXT_Empty = nullptr;
    const Sprite* lockedMark = nullptr;
    const Sprite* unlockedMark = nullptr;

    static bool AnyIsOpen();
    /// Closes the one that is open, and tells whether there was one.
    static bool CloseTheOpen();

    /// The best rows, and the player's own below them when it is not among them.
    void ShowScores(const std::vector<GameServices::Row>& top, const std::optional<GameServices::Row>& own,
                    const std::string& player);
    void ShowAchievements(const std::vector<GameServices::Achievement>& list);
    void Close();

private:
    void Open(bool empty);
    void Fill(Line& line, const GameServices::Row& row, bool own);
};

}  // namespace game
