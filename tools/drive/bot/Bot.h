#pragma once

#include <random>

#include "drive/Session.h"
#include "drive/bot/Tactics.h"

namespace drive {

/// Whether a control leads on from a hint, a popup, an advert, a question, a pause or an end screen.
bool LeadsOn(std::string_view control);

/// How quick a player's hand is.
enum class Reflexes {
    /// Quicker than most: a quarter of a second from glance to touch, at most four touches a second.
    Quick,
    /// As quick as most: 0.35 s from glance to touch, at most three touches a second.
    Ordinary,
};

struct Pace {
    /// From a glance to the touch that follows from it.
    float reactionSeconds = 0;
    double fewestSecondsBetweenTouches = 0;
    /// A tap is lost during a blow, so one that follows a blow comes this much after its end shows, drawn afresh
    /// each time between these two.
    double soonestAfterABlow = 0;
    double latestAfterABlow = 0;
    /// How long his finger takes to draw a swipe.
    double swipeSeconds = 0;
};

Pace PaceOf(Reflexes reflexes);

/// Plays by touches alone, like a fair player: he sees only what is on the screen, takes his time to react, and so
/// touches only so often. He closes whatever is in the way. On the title he only waits. One bot is one player: his
/// memory and his patience go on from one call to the next.
class Bot {
public:
    explicit Bot(Session& session, Reflexes reflexes = Reflexes::Quick);

    Reflexes Kind() const { return reflexes_; }
    void Play(double seconds);
    /// One glance, and the touch that follows from it.
    void Act();
    /// One glance, and no touch but what closes whatever is in the way.
    void Rest();

private:
    bool ClosePopup();
    void Perform(const Move& move);
    /// Waits until his hand is ready for another touch.
    void ReadyTheHand();

    Session& session_;
    Reflexes reflexes_;
    Pace pace_;
    Eyes eyes_;
    /// His own, so that how late his finger comes never depends on what the game draws at random.
    std::mt19937 lateness_;
    std::optional<Move> last_;
    double lastTouch_ = -1e9;
    int idleGlances_ = 0;
    /// Glances in a row at enemies whom he did not strike.
    int unanswered_ = 0;
};

}  // namespace drive
