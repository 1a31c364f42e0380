#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"

namespace engine {

/// An engine with an empty scene and the game's data folder.
class EngineTest : public testing::Test {
protected:
    static std::string DataFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data"; }

    static GameObject& Make(std::function<void(GameObject&)> build) {
        return Scene::Top().Instantiate({"Test", std::move(build)});
    }

    template <class T>
    static T& MakeWith() {
        return *Make([](GameObject& object) { object.Add<T>(); }).template Get<T>();
    }

    void Run(float seconds, int framesPerSecond = 50) {
        const auto rate = static_cast<float>(framesPerSecond);
        for (long left = std::lround(seconds * rate); left > 0; --left) engine.Advance(1 / rate);
    }

    Engine engine{{.dataFolder = DataFolder()}};
};

}  // namespace engine
