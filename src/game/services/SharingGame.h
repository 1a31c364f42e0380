#pragma once

#include <string>

#include "game/Game.h"

namespace game {

/// Passes the game's page on: its name and link go to the clipboard, with a word that they are there.
class SharingGame : public Component, public Singleton<SharingGame> {
public:
    /// The game's page on the web. Without one there is nothing to share, and the button stays hidden.
    std::string url;
    /// The game's page in the store.
    std::string storeLink;
    GameObject* GO_ShareButton = nullptr;
    /// Says that the clipboard holds the link.
    GameObject* GO_Notice = nullptr;

    void Start() override;

    void Share();
    /// Does nothing without a store link.
    void OpenTheGoogleMarket();

private:
    Routine IE_Share();

    RoutineHandle CO_Notice;
};

}  // namespace game
