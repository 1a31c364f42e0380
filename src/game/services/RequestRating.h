#pragma once

#include <string_view>

#include "game/Game.h"

namespace game {

/// Asks, once, for a rating in the store, after the player has won his first cloak.
class RequestRating : public Component, public Singleton<RequestRating> {
public:
    static constexpr std::string_view kRateIt = "RateIt";

    GameObject* GO_AT = nullptr;

    /// Whether the prompt is due when the equipment panel closes.
    static bool IsDue();
    static bool IsShowing() { return instance->GO_AT->ActiveSelf(); }
    void Show();
    /// `str` names the button: `kRateIt`, or any other.
    void PushedButton(std::string_view str);
};

}  // namespace game
