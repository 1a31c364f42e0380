/*
 * Reads the running game's globals and turns them into one JSON object, or into one 64-bit hash
 * for comparing runs. The helpers build finished JSON pieces that `Report` nests as they are.
 * `StateHash` feeds numbers, the shown object tree and the store's JSON through `Hash` in a fixed
 * order, and `Report` includes the result. Both need the main scene, since they read its instances
 * without checking for them.
 */
#include "drive/Report.h"

#include <fmt/core.h>

#include <bit>

#include "drive/Json.h"
#include "drive/Session.h"
#include "drive/Shortcuts.h"
#include "engine/system/Log.h"
#include "game/core/AllObjectsInfo.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/LevelController.h"
#include "game/core/data/AllAreasInfo.h"
#include "game/fighters/Player.h"

namespace drive {
namespace {

using namespace game;

/// FNV-1a.
class Hash {
public:
    // Hashes the raw bytes of each value in turn, so even 0.0 and -0.0 give different results. The
    // types must be trivially copyable for the cast.
    template <class... Values>
    void Add(Values... values) {
        (AddBytes(std::bit_cast<std::array<unsigned char, sizeof values>>(values)), ...);
    }

    // The exclusive or comes before the multiplication, which wraps at 64 bits. The order of the
    // bytes therefore matters.
    void AddBytes(const auto& bytes) {
        for (const unsigned char byte : bytes) value_ = (value_ ^ byte) * 0x100000001b3;
    }

    // An inactive object is left out together with everything below it, so changes inside a hidden
    // panel do not alter the hash.
    void AddShown(const GameObject& object) {
        if (!object.ActiveSelf()) return;
        Add(object.Id(), object.LocalPosition(), object.LocalRotation(), object.LocalScale());
        for (const auto& child : object.Children()) AddShown(*child);
    }

    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

std::string_view NameOf(State state) {
    if (state == State::Title) return "title";
    return state == State::Area ? "area" : "boss";
}

std::string LiveEnemies() {
    std::vector<std::string> enemies;
    for (const Enemy& enemy : AllObjectsInfo::enemy) {
        if (!enemy.IsAlive()) continue;
        enemies.push_back(Json::Object({{"name", Json::Of(enemy.objName)},
                                        {"hp", Json::Of(enemy.hp)},
                                        {"x", Json::Of(enemy.pos.x)},
                                        {"y", Json::Of(enemy.pos.y)}}));
    }
    return Json::List(enemies);
}

std::string PressableControls() {
    std::vector<std::string> names = Session::Controls();
    for (std::string& name : names) name = Json::Of(name);
    return Json::List(names);
}

// Keys go in bare, because `Json::Object` quotes the names itself. The visitor picks the `Of` that
// fits the type held.
std::string WholeStore() {
    Json::Members members;
    for (const auto& [key, value] : Store::All()) {
        members.emplace_back(key, std::visit([](const auto& held) { return Json::Of(held); }, value));
    }
    return Json::Object(members);
}

// The pointer to member chooses which counter of the tally to read. Kinds that count zero are left
// out: two of kind 3 and nothing else give {"3":2}.
std::string CountsByKind(int Generator::Tally::*counter) {
    Json::Members members;
    for (int kind = 0; kind < kKindCount; ++kind) {
        const int count = Generator::TallyOf(static_cast<Kind>(kind)).*counter;
        if (count > 0) members.emplace_back(std::to_string(kind), Json::Of(count));
    }
    return Json::Object(members);
}

}  // namespace

std::uint64_t StateHash() {
    Hash hash;
    hash.Add(Random::State(), Time::Now(), Time::Scale(), GM::instance->score, Player::instance->hp);
    // Takes in the dead too, unlike `LiveEnemies`.
    for (const Enemy& enemy : AllObjectsInfo::enemy) hash.Add(enemy.hp);
    hash.AddShown(Scene::Top());
    hash.AddBytes(WholeStore());
    return hash.Value();
}

std::string Report() {
    // The hash goes out as a string of 16 hex digits, since many JSON readers hold numbers as
    // doubles, which are exact only up to 2^53.
    return Json::Object({
        {"state", Json::Of(NameOf(CurrentState()))},
        {"area", Json::Of(AllAreasInfo::areaNumber)},
        {"stage", Json::Of(LevelController::instance->level)},
        {"score", Json::Of(GM::instance->score)},
        {"timeScale", Json::Of(Time::Scale())},
        {"heroHp", Json::Of(Player::instance->hp)},
        {"hitsOnHero", Json::Of(Player::instance->hitsTaken)},
        {"heroX", Json::Of(Player::instance->Position().x)},
        {"heroY", Json::Of(Player::instance->Position().y)},
        {"enemies", LiveEnemies()},
        {"controls", PressableControls()},
        {"store", WholeStore()},
        {"spawns", CountsByKind(&Generator::Tally::spawned)},
        {"dropped", CountsByKind(&Generator::Tally::dropped)},
        {"errors", Json::Of(Log::ErrorCount())},
        {"hash", Json::Of(fmt::format("{:016x}", StateHash()))},
    });
}

}  // namespace drive
