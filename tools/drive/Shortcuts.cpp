/*
 * Reaches into the game's globals to jump straight to an area, boss or spawn, and to tell which
 * state the game is in. Both starts go through `LeaveTheTitle`, which returns to the title if
 * needed and hides its panels. Apart from `MainSceneIsUp`, `HeroCentre` and the check of a boss
 * number, the functions count on the main scene being loaded.
 */
#include "drive/Shortcuts.h"

#include <fmt/core.h>

#include "drive/Session.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/Pool.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/data/AllAreasInfo.h"
#include "game/fighters/Player.h"
#include "game/screens/CanvasList.h"

namespace drive {

using namespace game;

namespace {

// Games are only ever started from the title.
void LeaveTheTitle() {
    if (CurrentState() != State::Title) GM::instance->Init();
    const CanvasList& hub = *CanvasList::instance;
    for (GameObject* panel : {hub.GO_Panel_AreaSelector, hub.GO_Panel_Equip, hub.GO_Panel_MechOrb, hub.GO_Panel_Menu}) {
        panel->SetActive(false);
    }
}

}  // namespace

bool MainSceneIsUp() {
    return GM::instance != nullptr;
}

State CurrentState() {
    // The demo stands for the title and is tested first, so the stage decides only in a real game.
    if (TouchEvent::IsDemo()) return State::Title;
    return GM::OnHiddenStage() ? State::Boss : State::Area;
}

Vec2 HeroCentre() {
    if (!Player::instance) throw DriveError("there is no hero yet");
    return Player::instance->TF_CenterBone->Position();
}

void LeaveTheGame() {
    LeaveTheTitle();
    GM::instance->Init();
}

void StartArea(int number) {
    LeaveTheTitle();
    // The saved choice counts from 0 and the area number from 1: area 3 is saved as 2. Both are
    // set before the start.
    Saved::selectedAreaID.Set(number - 1);
    AllAreasInfo::areaNumber = number;
    GM::instance->AreaStart();
}

void StartBoss(int stage) {
    const auto challenge = static_cast<Challenge>(stage);
    // The gem boss stands apart from the range of the others. The check comes before the title is
    // left, so a bad number leaves a running game untouched.
    if (challenge != Challenge::GemBoss && (challenge < Challenge::Cloak || challenge > Challenge::Helm)) {
        throw DriveError(fmt::format("there is no boss stage {}", stage));
    }
    LeaveTheTitle();
    GM::instance->GoToTheHiddenBossStage(challenge);
}

void Spawn(Kind kind, Vec2 position, std::span<const float> values) {
    if (Pool::instance->CopiesOf(kind).empty()) {
        throw DriveError(fmt::format("the pool has no kind {}", static_cast<int>(kind)));
    }
    const std::vector<SpawnValue> data(values.begin(), values.end());
    Generator::SpawnObj(kind, position, data, Player::instance->TF_CenterBone);
}

void SetImmortal(bool immortal) {
    Player::instance->immortal = immortal;
}

}  // namespace drive
