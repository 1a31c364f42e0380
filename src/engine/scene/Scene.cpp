/*
 * Keeps the lists of live components for the engine's calls, changes the scene, and deletes
 * destroyed objects. `Load` and `Destroy` leave requests, which `EndFrame` carries out.
 */
#include "engine/scene/Scene.h"

#include <cassert>

namespace engine {

Scene::Scene() : top_(std::make_unique<GameObject>("Top")) {
    // An awake top makes `Build` wake and switch on the scenes placed under it.
    top_->Wake();
    top_->RefreshActivity();
}

Scene::~Scene() {
    // Components hear `OnDisable` while the tree is still whole.
    top_->SetActive(false);
}

void Scene::Register(Template scene) {
    instance->scenes_.push_back(std::move(scene));
}

void Scene::Load(std::string name) {
    instance->nextName_ = std::move(name);
}

void Scene::RunStarts() {
    auto& starting = lists_[Component::kStart];
    starting.ForEach([&](Component& each) {
        starting.Remove(each);
        // Cleared before `Start`, so that switching the component off and on again inside it does
        // not list it a second time.
        each.calls_ &= ~(1u << Component::kStart);
        each.Start();
    });
}

void Scene::TellPause(bool paused) {
    lists_[Component::kPause].ForEach([paused](Component& each) { each.OnApplicationPause(paused); });
}

void Scene::EndFrame() {
    DeleteDestroyed();
    justLoaded_ = nextName_.has_value();
    if (!nextName_) return;

    // The old scene goes first, so that the managers of the new one find their places free.
    if (loaded_) std::exchange(loaded_, nullptr)->Destroy();
    DeleteDestroyed();

    // The name is taken out before the build, so a `Load` from the new scene's components waits
    // for the next `EndFrame`.
    activeName_ = *std::exchange(nextName_, std::nullopt);
    const auto scene = std::ranges::find(scenes_, activeName_, &Template::name);
    assert(scene != scenes_.end() && "only registered scenes are loaded");
    loaded_ = &top_->Build(scene->name, scene->build, true);
}

void Scene::Join(Component& component) {
    for (int call = 0; call < Component::kCallCount; ++call) {
        if (component.calls_ & 1u << call) lists_[call].Add(component);
    }
}

void Scene::Leave(Component& component) {
    for (int call = 0; call < Component::kCallCount; ++call) {
        if (component.calls_ & 1u << call) lists_[call].Remove(component);
    }
}

void Scene::DeleteLater(GameObject& object) {
    destroyed_.push_back(&object);
}

// One destroyed object may hold another, so all are cut loose before any is deleted.
void Scene::DeleteDestroyed() {
    for (GameObject* object : destroyed_) detached_.push_back(object->Detach());
    destroyed_.clear();
    detached_.clear();
}

}  // namespace engine
