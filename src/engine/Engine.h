#pragma once

#include "engine/data/Assets.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Stage.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SmoothMotion.h"
#include "engine/sound/Mixer.h"
#include "engine/system/Input.h"
#include "engine/system/Mailbox.h"
#include "engine/system/Settings.h"
#include "engine/system/Store.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Interface.h"

namespace engine {

struct EngineSettings {
    std::string dataFolder;
    std::uint64_t seed = 0;
    Vec2 screenSize{1280, 720};
    /// Must outlive the engine.
    Store::Backend* save = nullptr;
    ServiceSettings services;
};

/// Owns every service of the engine and runs the frame. It reads no clock and no device: the caller says how much
/// time has passed and what was touched, so the same calls always give the same game. One exists at a time.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);

    /// Lets real time pass.
    void Advance(float realSeconds);

    /// The picture of this moment, good until the next call. The game goes the same whether it is drawn or not.
    const DrawList& Draw();

private:
    void RunFrame(float realSeconds);
    void RunPhysicsStep();

    Assets assets_;
    Settings settings_;
    Store store_;
    Random random_;
    Time time_;
    Screen screen_;
    Input input_;
    Mailbox mailbox_;
    Mixer mixer_;
    Smoother smoother_;
    Physics physics_;
    Scheduler scheduler_;
    Stage stage_;
    Interface interface_;
    Painter painter_;
    // Last, so that the objects are gone before the services that they use.
    Scene scene_;
};

}  // namespace engine
