#include "engine/Engine.h"

#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// After a longer stall the game goes on from where it was, rather than racing to catch up.
constexpr float kLongestCatchUp = 0.1f;

}  // namespace

Engine::Engine(const EngineSettings& settings)
    : assets_(settings.dataFolder),
      settings_(settings.services),
      store_(settings.save),
      random_(settings.seed),
      screen_(settings.screenSize) {
    Log::ResetErrorCount();
}

// A slow display gets several frames for each picture, none longer than a physics step. Otherwise a clip could
// open and close its attack zone between two steps, and the blow would never land.
void Engine::Advance(float realSeconds) {
    realSeconds = std::min(realSeconds, kLongestCatchUp);
    const int frames = std::max(1, static_cast<int>(std::ceil(realSeconds / Time::kUnscaledStep - 0.001f)));
    for (int i = 0; i < frames; ++i) RunFrame(realSeconds / static_cast<float>(frames));
    store_.Flush();
}

const DrawList& Engine::Draw() {
    // A scene is not set up until its first frame, so the last picture of the one before it stays.
    if (scene_.IsJustLoaded()) return painter_.Result();

    smoother_.MoveBetweenSteps(time_.StepProgress());
    painter_.Begin(Screen::Size());
    stage_.Draw(painter_);
    painter_.LookAt(Rect::Around({}, Canvas::kSize));
    interface_.Draw(painter_);
    stage_.NameForeseenPages(painter_);
    smoother_.MoveBack();
    return painter_.Result();
}

void Engine::RunFrame(float realSeconds) {
    time_.BeginFrame(realSeconds);
    input_.BeginFrame();
    mailbox_.Deliver();
    scene_.RunStarts();
    while (time_.TakeStep()) RunPhysicsStep();
    interface_.HandlePointer();
    scene_.RunUpdates();
    scheduler_.ResumeInFrame();
    scene_.RunAnimators();
    scene_.RunLateUpdates();
    scheduler_.ResumeAtEndOfFrame();
    scene_.EndFrame();
    mixer_.Advance(realSeconds);
}

void Engine::RunPhysicsStep() {
    const float seconds = Time::FixedDeltaTime();
    smoother_.RememberPlaces();
    scene_.RunFixedUpdates();
    physics_.Step(seconds);
    scheduler_.ResumeAfterStep();
}

}  // namespace engine
