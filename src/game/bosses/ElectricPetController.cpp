/*
 * Turns a ring of docks, sends pets out from it and counts them home. Init takes the number of
 * docks from the boss's difficulty level and starts the turning loop, which runs on beside the
 * attacks. An attack brings the ring to the boss, hides each dock's picture and spawns a pet in
 * its place, then waits until shootingAmount_ is back at zero. ReturnThrowingPet lowers that
 * count, and while it is above zero a new attack is refused. Attacks and whirl steer the loop
 * through controllerRotationSpeed_, which it reads afresh on each step.
 */
#include "game/bosses/ElectricPetController.h"

#include "game/bosses/Enemy105.h"
#include "game/core/Audio.h"
#include "game/core/Generator.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kRestingSpeed = 100;
constexpr float kWhirlingSpeed = 999;
constexpr float kStandingSpeed = 200;
constexpr float kWhirlSeconds = 0.5f;
// The pictures turn the other way, and faster, so that the pets seem to tumble as the ring carries them.
constexpr float kPictureSpin = -5;
constexpr Vec2 kAboveTheFeet{0, 2};
constexpr float kStandingSpread = 3;
constexpr float kStandingSeconds = 1;
constexpr float kBetweenSendings = 0.04f;
constexpr float kLeastPetShare = 0.8f;
constexpr float kMostPetShare = 1.2f;
// Marks a dock that has no spot yet. It lies so far off that it does not hinder a draw.
constexpr Vec2 kNoPoint{-99999, -99999};

// Row: the number of docks less one. Column: the dock.
constexpr Vec2 kDockPositionList[ElectricPetController::kMostDocks][ElectricPetController::kMostDocks] = {
    {{0, 3}},
    {{0, 3}, {0, -3}},
    {{0, 3.63f}, {3, -2}, {-3, -2}},
    {{0, 3}, {3, 0}, {0, -3}, {-3, 0}},
};

// A dock more for every third cloak that the hero has won, after the first three.
constexpr int kLastLevelOfDocks[] = {2, 5, 8};

constexpr float kSpotSpread = 30;
constexpr float kLowestSpot = 2;
constexpr float kHighestSpot = 17;
constexpr int kMostDraws = 24;

}  // namespace

void ElectricPetController::Init(float power) {
    atkPower_ = power;
    // Ends the turning loop of an earlier arming, or two loops would turn the ring at double
    // speed. A wait for pets ends here as well, so the count and the speed are set back by hand.
    StopAllRoutines();
    shootingAmount_ = 0;
    controllerRotationSpeed_ = kRestingSpeed;
    ResetThrowredElectricPetPosList();
    InitDocks();
    StartRoutine(IE_Rotation());
}

void ElectricPetController::InitDocks() {
    const int level = SCRT_ParentCharacter->difficultyLevel;
    // Level 6 is past 2 and 5 but not past 8, which gives 1 + 2 = 3 docks. With three limits the
    // sum stays between 1 and kMostDocks.
    dockAmount_ =
        1 + static_cast<int>(std::ranges::count_if(kLastLevelOfDocks, [level](int last) { return level > last; }));
    for (int dock = 0; dock < kMostDocks; ++dock) {
        TF_ElectricPetDockList[dock]->SetLocalPosition(kDockPositionList[dockAmount_ - 1][dock]);
        // A ring of fewer docks than the last fight's must not show the pets that it no longer has.
        TF_JustImageElectricPetList[dock]->SetActive(dock < dockAmount_);
    }
}

void ElectricPetController::ResetThrowredElectricPetPosList() {
    throwredElectricPetPosList_.fill(kNoPoint);
}

Vec2 ElectricPetController::setPosForStanding(int dock, float factor) const {
    return kDockPositionList[dockAmount_ - 1][dock] * factor;
}

Routine ElectricPetController::IE_Rotation() {
    while (true) {
        const float turn = controllerRotationSpeed_ * Time::FixedDeltaTime();
        tf->SetLocalRotation(tf->LocalRotation() + turn);
        for (int dock = 0; dock < dockAmount_; ++dock) {
            Transform& picture = *TF_JustImageElectricPetList[dock];
            picture.SetLocalRotation(picture.LocalRotation() + kPictureSpin * turn);
        }
        co_await NextStep;
    }
}

void ElectricPetController::Whirl() {
    // Restarted, so that the end of an earlier whirl cannot cut the new one short.
    RestartRoutine(CO_Whirl, IE_Whirl());
}

Routine ElectricPetController::IE_Whirl() {
    controllerRotationSpeed_ = kWhirlingSpeed;
    co_await WaitForSeconds(kWhirlSeconds);
    // Another speed set in the meantime, such as that of a standing attack, is left alone.
    if (controllerRotationSpeed_ == kWhirlingSpeed) controllerRotationSpeed_ = kRestingSpeed;
}

void ElectricPetController::Gather() {
    tf->SetPosition(SCRT_ParentCharacter->Position() + kAboveTheFeet);
}

void ElectricPetController::SendPet(int dock, ElectricPet::Mode mode) {
    TF_JustImageElectricPetList[dock]->SetActive(false);
    // Drawn anew for each pet: a power of 50 gives from 40 to 60.
    const float power = atkPower_ * Random::Float(kLeastPetShare, kMostPetShare);
    Generator::SpawnObj(Kind::ElectricPet, TF_ElectricPetDockList[dock]->Position(), {dock, mode, 0, 0, power},
                        TF_ElectricPetDockList[dock]);
    // The docks are sent in order from 0, so this is the number of pets out, provided that none
    // comes home before the last has left.
    shootingAmount_ = dock + 1;
}

void ElectricPetController::ThrowingPetsToThePlayer() {
    if (!PetsOut()) StartRoutine(IE_ThrowingPetsToThePlayer());
}

Routine ElectricPetController::IE_ThrowingPetsToThePlayer() {
    Gather();
    for (int dock = 0; dock < dockAmount_; ++dock) {
        SendPet(dock, ElectricPet::Mode::Thrown);
        Audio::Play(Sfx::Launch);
        co_await WaitForSeconds(kBetweenSendings);
    }
    controllerRotationSpeed_ = kRestingSpeed;
    co_await WaitForThePets();
}

void ElectricPetController::StandingAttack() {
    if (!PetsOut()) StartRoutine(IE_StandingAttack());
}

Routine ElectricPetController::IE_StandingAttack() {
    Gather();
    for (int dock = 0; dock < dockAmount_; ++dock) {
        // The dock moves before its pet is sent, because the pet starts from the dock's place. A
        // dock at {0, 3} goes out to {0, 9}.
        TF_ElectricPetDockList[dock]->SetLocalPosition(setPosForStanding(dock, kStandingSpread));
        SendPet(dock, ElectricPet::Mode::Standing);
    }
    Audio::Play(Sfx::WarningWhirr);
    controllerRotationSpeed_ = kStandingSpeed;
    co_await WaitForSeconds(kStandingSeconds);

    // The docks draw in before the wait, so a pet that comes home later finds its dock at the
    // usual distance.
    for (int dock = 0; dock < dockAmount_; ++dock) {
        TF_ElectricPetDockList[dock]->SetLocalPosition(setPosForStanding(dock, 1));
    }
    co_await WaitForThePets();
}

Routine ElectricPetController::WaitForThePets() {
    while (PetsOut()) co_await NextStep;
    controllerRotationSpeed_ = kRestingSpeed;
}

void ElectricPetController::ReturnThrowingPet(int dock) {
    Audio::Play(Sfx::ServoLock);
    TF_JustImageElectricPetList[dock]->SetActive(true);
    // Needed once for each pet sent. A pet that failed to report would keep PetsOut true, and both
    // attacks blocked, until the next Init.
    --shootingAmount_;
}

Vec2 ElectricPetController::SetPos(int dock) {
    // Dock 0 opens a new round and wipes the places of the last one, so it must ask before the
    // others do.
    if (dock == 0) ResetThrowredElectricPetPosList();
    const Vec2 heroChest = Player::instance->TF_CenterBone->Position();
    const Vec2 spot =
        dock == 0 ? heroChest : DrawSpot(heroChest.x, std::span(throwredElectricPetPosList_).first(dockAmount_));
    throwredElectricPetPosList_[dock] = spot;
    return spot;
}

// Four circles of this size can cover the whole strip where the spots are drawn, so the draws must end somewhere.
Vec2 ElectricPetController::DrawSpot(float heroX, std::span<const Vec2> taken) {
    Vec2 best;
    // Lower than any distance, so the first draw is taken whatever its clearance and best is set.
    float bestClearance = -1;
    for (int draw = 0; draw < kMostDraws && bestClearance < kApart; ++draw) {
        const Vec2 spot{heroX + Random::Float(-kSpotSpread, kSpotSpread), Random::Float(kLowestSpot, kHighestSpot)};
        float clearance = std::numeric_limits<float>::max();
        for (const Vec2 point : taken) clearance = std::min(clearance, Distance(spot, point));
        // With clearances of 4, 7 and 11, each draw replaces the one before, and the 11 ends the
        // loop because it reaches kApart.
        if (clearance > bestClearance) {
            best = spot;
            bestClearance = clearance;
        }
    }
    return best;
}

}  // namespace game
