#pragma once

#include <gtest/gtest.h>

#include "drive/Session.h"
#include "drive/Shortcuts.h"
#include "engine/system/Log.h"
#include "game/Game.h"
#include "game/core/GM.h"
#include "game/core/Saved.h"
#include "game/fighters/Player.h"

namespace game {

/// Ends the game at once, with a brief fall.
inline void DealTheLastBlow() {
    Saved::slowMotionOff.Set(1);
    AttackInfo blow;
    blow.power = 100;
    Player::instance->hp = 1;
    Player::instance->defenseType = Defense::Normal;
    Player::instance->Damaged(blow);
}

/// The real game with a fresh save, not started yet: write the save, then `Launch`, `PlayArea` or `PlayBoss`.
/// Waiting, touching and taking pictures are those of `drive::Session`. Any error that is logged fails the test.
class GameTest : public testing::Test, protected drive::Session {
protected:
    /// A derived fixture may choose another language, seed or frame rate.
    explicit GameTest(const drive::SessionSettings& settings = {}) : Session(settings) {}

    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), expectedErrors) << "errors were logged"; }

    /// Goes straight into an area, as a player who has seen every hint.
    void PlayArea(int number = 1) {
        LaunchWithoutHints();
        drive::StartArea(number);
    }

    void PlayBoss(int stage) {
        LaunchWithoutHints();
        drive::StartBoss(stage);
    }

    /// Early in area 1, a hit on the hero stops the game with a hint. This score is past that.
    static void SkipTheAvoidLesson() { GM::instance->score = 1800; }

    void TapWorld(Vec2 point) { Tap(PixelOf(point)); }
    void SwipeWorld(Vec2 from, Vec2 to) { Swipe(PixelOf(from), PixelOf(to)); }

    static bool CanPress(std::string_view control) { return std::ranges::count(Controls(), control) > 0; }

    /// The live components of a class, such as the arrows in flight.
    template <class T>
    static std::vector<T*> AllLive() {
        std::vector<T*> found;
        CollectLive(Scene::Top(), found);
        return found;
    }

    int expectedErrors = 0;

private:
    void LaunchWithoutHints() {
        constexpr int kEveryHint = 4;
        Saved::firstPlay.Set(kEveryHint);
        if (!Started()) Launch();
    }

    template <class T>
    static void CollectLive(const GameObject& object, std::vector<T*>& found) {
        if (!object.ActiveInHierarchy()) return;
        if (T* component = LiveComponent<T>(object)) found.push_back(component);
        for (const auto& child : object.Children()) CollectLive(*child, found);
    }
};

}  // namespace game
