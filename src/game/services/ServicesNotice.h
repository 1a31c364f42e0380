#pragma once

#include <string>

#include "engine/system/GameServices.h"
#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// The title's word on what keeps the game's services from the player, and on what he can do about it, in his
/// language. What the services found last comes first; what the game itself had to say comes after.
class ServicesNotice : public Component, public Singleton<ServicesNotice> {
public:
    /// Player's names and folders are quoted in it, so it reads no tags.
    Label* TXT_Notice = nullptr;
    /// Grows with the text.
    RectTransform* TF_Plate = nullptr;

    /// Nothing came of a sign-in at this start, as the last one failed.
    void SayTheSignInWaits();
    /// `before` made way for `now`, and his progress is kept in `kept`.
    void SayTheAccountChanged(const std::string& now, const std::string& before, const std::string& kept);
    /// `now` could not take the place of `before`, whose progress could not be kept aside.
    void SayTheProgressIsNotKept(const std::string& now, const std::string& before);

    /// After a sign-in that went well, the game has nothing more to say.
    void Clear() { Say(""); }

    /// Whether there is anything to say now. Brings the text up to date.
    bool IsDue();
    /// Brings the text up to date, and shows or hides it while the title's props are out.
    void Refresh();

private:
    void Say(std::string sentence);

    /// What the game itself had to say at this start.
    std::string news_;
};

}  // namespace game
