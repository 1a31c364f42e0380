/*
 * Brings the hero back in two halves. IE_Show moves him out of sight and starts the clip; the
 * clip's events then change the text, spawn him and hide the container.
 */
#include "game/screens/Countdown.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/TouchEvent.h"
#include "game/fighters/Player.h"
#include "game/screens/HPcontroller.h"

namespace game {
namespace {

constexpr Vec2 kOutOfSight{-9999, -9999};
constexpr float kDropHeight = 14;

}  // namespace

Routine Countdown::IE_Show() const {
    co_await NextFrame;
    Player::instance->tf->SetPosition(kOutOfSight);
    GO_Container->SetActive(true);
    at->Play("CountdownShow", 0);
}

void Countdown::ChangeTextCountdown(std::string_view txt) const {
    TXT_Countdown->text = txt;
    Audio::Play(UiSound::Tick);
}

void Countdown::SpawnPlayer() {
    // Init comes before the position, so that the drop point is the one that stands. Refill also
    // stops any shake or fade left on his bar from the last hit.
    Player::instance->Init();
    Player::instance->tf->SetPosition({Cam::X(), kDropHeight});
    HPcontrollerForPlayer::instance->Refill();
    TouchEvent::instance->TouchEventStart();
    HiddenLevelController::instance->SpawnEnemies(false);
    GM::instance->GO_BTN_Pause->SetActive(true);
    Audio::MusicControl(true, Music::Bosses);
    Audio::SfxSwitch(Audio::kOn);
}

}  // namespace game
