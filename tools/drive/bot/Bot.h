#pragma once

#include "drive/Session.h"
#include "drive/bot/Tactics.h"

namespace drive {

/// Whether a control leads on from a hint, a popup, an advert, a question, a pause or an end screen.
bool LeadsOn(std::string_view control);

/// Plays by touches alone, like a fair player: he sees only what is on the screen, takes a quarter of a second
/// to react, and so touches at most four times a second. He closes whatever is in the way. On the title he only waits.
class Bot {
public:
    explicit Bot(Session& session) : session_(session) {}

    void Play(double seconds);
    /// One glance, and the touch that follows from it.
    void Act();
    /// One glance, and no touch but what closes whatever is in the way.
    void Rest();

private:
    bool ClosePopup();
    void Perform(const Move& move);

    Session& session_;
    std::optional<Move> last_;
    int idleGlances_ = 0;
    /// Glances in a row at enemies whom he did not strike.
    int unanswered_ = 0;
};

}  // namespace drive
