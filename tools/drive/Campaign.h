#pragma once

#include <memory>
#include <ostream>

#include "drive/Session.h"
#include "drive/bot/Bot.h"

namespace drive {

/// A player who goes from a fresh save to the end of the game, the menus and the stage alike by touches alone.
/// He prints when each milestone was reached: each area opened, each piece of equipment won, each boss beaten.
class Campaign {
public:
    Campaign(Session& session, std::ostream& out, Reflexes reflexes = Reflexes::Quick);
    ~Campaign();

    /// From the title, what comes next and one game. A game that is under way is played out.
    void PlayOn();
    /// When a game never ends, or the title never comes back.
    bool IsStuck() const;
    /// Games that went wrong, each told by a line that begins with FAULT, and a stuck one.
    int Faults() const;
    /// The games so far, by area, boss and weapon family.
    void Summarise() const;

private:
    class Playthrough;
    std::unique_ptr<Playthrough> playthrough_;
};

/// Plays a campaign on from the title for `hours` of the game's clock, and sums it up.
void RunCampaign(Session& session, double hours, Reflexes reflexes, std::ostream& out);

/// In a game that has begun, plays with the bot until the score reaches `score`, then touches nothing, and prints
/// how long the hero lives on.
void RunIdleTrial(Session& session, int score, std::ostream& out);

}  // namespace drive
