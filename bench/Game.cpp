/*
 * Brings the game into the states that the benchmarks measure. `PlayArea` starts an area with a
 * hero who can't die, `Clear` empties the field, and `SendEnemies` and `KeepShotsFlying` fill it
 * to a chosen size. The crowd benchmarks call them in that order, topping up the shots before
 * every frame, as shots that have ended are not replaced otherwise.
 */
#include "Game.h"

#include <array>

#include "drive/Shortcuts.h"
#include "game/core/AllObjectsInfo.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/Layers.h"
#include "game/core/LevelController.h"
#include "game/core/Pool.h"
#include "game/core/Saved.h"
#include "game/enemies/EnemySelecter.h"
#include "game/enemies/TypeOfEnemy.h"
#include "game/fighters/Player.h"

namespace bench {
namespace {

using engine::GameObject;
using engine::Vec2;
using game::Kind;

constexpr int kEveryHint = 4;
constexpr double kAreaIntro = 3;
// Past the first lesson, in which a hit on the hero stops the game.
constexpr int kPastTheLesson = 1800;

constexpr std::array kEnemyKinds{Kind::Enemy0, Kind::Enemy1, Kind::Enemy5, Kind::Enemy9};
constexpr float kEnemySpread = 25;
constexpr float kEndlessHp = 1e6f;

constexpr std::array kShotKinds{Kind::Arrow1, Kind::LightningBall, Kind::SmallLightningBall, Kind::HommingMagic3};
constexpr float kShotSpread = 30;
constexpr float kShotPower = 1;
constexpr float kArrowSpeed = 40;
constexpr float kBallSpeed = 20;
constexpr float kHomingSpeed = 50;
constexpr float kHomingTurn = 3;

// Parents come before their children, and switched-off objects are included; `BareWorld` leaves
// those out itself.
void Collect(GameObject& object, std::vector<GameObject*>& found) {
    found.push_back(&object);
    for (const auto& child : object.Children()) Collect(*child, found);
}

// Counts only the copies that are switched on, since the pool holds the idle ones as well.
int Live(Kind kind) {
    const auto isOn = [](const game::Pool::Copy& copy) { return copy.object->ActiveSelf(); };
    return static_cast<int>(std::ranges::count_if(game::Pool::instance->CopiesOf(kind), isOn));
}

}  // namespace

Game::Game(const drive::SessionSettings& settings) : Session(settings) {}

// Can be called again for another area, as `OrdinaryPlay` does: the game is launched only the
// first time.
void Game::PlayArea(int number) {
    game::Saved::firstPlay.Set(kEveryHint);
    if (!Started()) Launch();
    drive::StartArea(number);
    Wait(kAreaIntro);
    // Only ever raises the score: 0 becomes 1800, while 2500 stays.
    game::GM::instance->score = std::max(game::GM::instance->score, kPastTheLesson);
    drive::SetImmortal(true);
}

void Game::Clear() {
    // The level's routines stop first, so that they don't carry on over the emptied field.
    game::LevelController::instance->StopAllRoutines();
    game::Pool::instance->DeActiveAllObject();
    game::AllObjectsInfo::Reset();
}

void Game::SendEnemies(int count) {
    const Vec2 hero = game::Player::instance->Position();
    for (int n = 0; n < count; ++n) {
        // Looked up before the spawn and used after it, which relies on the new enemy taking this
        // very slot.
        const auto slot = game::AllObjectsInfo::FindEmptyEnemyArrayNumber();
        if (!slot) throw drive::DriveError("there is no room for more enemies");
        // Spreads the enemies evenly about the hero: three get shares of 0, 0.5 and 1, and so
        // stand at -25, 0 and +25 from him. A lone enemy takes 0.5, which also avoids dividing by
        // zero.
        const float share = count > 1 ? static_cast<float>(n) / static_cast<float>(count - 1) : 0.5f;
        const float x = hero.x + kEnemySpread * (2 * share - 1);
        game::Generator::SpawnObj(kEnemyKinds[n % kEnemyKinds.size()], {x, 3}, {1});
        game::TypeOfEnemy& enemy = *game::AllObjectsInfo::SCRT_EnemyList[*slot]->Fighter();
        // The health is held both by the fighter and in the list of enemies, so both are set. So
        // much of it keeps the crowd from thinning out during a measurement.
        enemy.hp = enemy.maxHP = game::AllObjectsInfo::enemy[*slot].hp = kEndlessHp;
    }
}

// Tops up each kind of shot to its share of the count, and so spawns only what is missing.
void Game::KeepShotsFlying(int count) {
    const Vec2 hero = game::Player::instance->Position();
    const engine::Layer layer = game::Layers::EnemyAttacks;
    for (std::size_t kind = 0; kind < kShotKinds.size(); ++kind) {
        // The remainder goes to the first kinds: 10 shots are split 3, 3, 2, 2.
        const int wanted = count / static_cast<int>(kShotKinds.size()) + (static_cast<int>(kind) < count % 4 ? 1 : 0);
        // With more in flight than wanted, the difference is negative and nothing is spawned or
        // removed.
        for (int missing = wanted - Live(kShotKinds[kind]); missing > 0; --missing) {
            // The side of the hero on which the shot starts; its direction below is the opposite
            // sign, so that it flies towards him.
            const float side = random_.Int(0, 2) == 0 ? -1.f : 1.f;
            const Vec2 from{hero.x + side * random_.Float(0, kShotSpread), random_.Float(2, 14)};
            switch (kShotKinds[kind]) {
                case Kind::Arrow1:
                    game::Generator::SpawnObj(Kind::Arrow1, from, {layer, kShotPower, -side * kArrowSpeed, 0, 0, 0, 0});
                    break;
                case Kind::HommingMagic3:
                    game::Generator::SpawnObj(Kind::HommingMagic3, from,
                                              {kShotPower, -side, 0, kHomingSpeed, kHomingTurn},
                                              game::Player::instance->tf);
                    break;
                default:
                    game::Generator::SpawnObj(kShotKinds[kind], from,
                                              {layer, kShotPower, -side * kBallSpeed, random_.Float(-5, 5), 0, 0, 0});
                    break;
            }
        }
    }
}

// The pointers don't own the objects, so the list is good only until the scene changes; callers
// fetch a new one each time.
std::vector<GameObject*> Game::AllObjects() {
    std::vector<GameObject*> found;
    Collect(engine::Scene::Top(), found);
    return found;
}

}  // namespace bench
