#pragma once

#include <array>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Singleton.h"

namespace engine {

/// Owns the objects of the loaded scene and hands the engine's calls to their live components.
class Scene : public Singleton<Scene> {
public:
    Scene();
    ~Scene();

    /// Makes a scene known under its template's name.
    static void Register(Template scene);
    /// Replaces the loaded scene at the end of the frame.
    static void Load(std::string name);
    static const std::string& ActiveName() { return instance->activeName_; }

    /// The parent of the loaded scene, and of the few objects that are kept across loads.
    static GameObject& Top() { return *instance->top_; }

    void RunStarts();
    void RunFixedUpdates() {
        lists_[Component::kFixedUpdate].ForEach([](Component& each) { each.FixedUpdate(); });
    }
    void RunUpdates() {
        lists_[Component::kUpdate].ForEach([](Component& each) { each.Update(); });
    }
    void RunAnimators() {
        lists_[Component::kAnimate].ForEach([](Component& each) { each.Animate(); });
    }
    void RunLateUpdates() {
        lists_[Component::kLateUpdate].ForEach([](Component& each) { each.LateUpdate(); });
    }
    void TellPause(bool paused);

    /// Deletes what was destroyed, then loads the scene that was asked for.
    void EndFrame();
    /// Whether the scene was loaded at the end of the last frame, and its components have yet to start.
    bool IsJustLoaded() const { return justLoaded_; }

private:
    friend class Component;
    friend class GameObject;

    void Join(Component& component);
    void Leave(Component& component);
    void DeleteLater(GameObject& object);
    void DeleteDestroyed();
    std::uint32_t NextObjectId() { return ++objectsMade_; }

    std::uint32_t objectsMade_ = 0;
    std::array<LiveList<Component>, Component::kCallCount> lists_;
    std::vector<Template> scenes_;
    std::optional<std::string> nextName_;
    std::string activeName_;
    std::vector<GameObject*> destroyed_;
    std::vector<std::unique_ptr<GameObject>> detached_;
    std::unique_ptr<GameObject> top_;
    GameObject* loaded_ = nullptr;
    bool justLoaded_ = false;
};

}  // namespace engine
