#include "engine/draw/Stage.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"

namespace engine {
namespace {

constexpr std::size_t kUsualRenderers = 4096;

const GameObject* OutermostGroup(const GameObject& object) {
    const GameObject* group = nullptr;
    for (const GameObject* each = &object; each; each = each->Parent()) {
        if (each->sortsAsOne) group = each;
    }
    return group;
}

}  // namespace

Stage::Stage() {
    queue_.reserve(kUsualRenderers);
}

void Stage::Draw(Painter& painter) {
    if (!Camera::instance) return;
    painter.LookAt(Camera::instance->View());

    queue_.clear();
    renderers_.ForEach([this](const Renderer& renderer) { Enqueue(renderer); });
    std::ranges::sort(queue_, {}, &Entry::place);
    for (const Entry& entry : queue_) entry.renderer->Draw(painter);
}

void Stage::Enqueue(const Renderer& renderer) {
    const GameObject* group = OutermostGroup(renderer.Object());
    const int order = renderer.sortingOrder;
    const std::uint32_t age = renderer.Object().Id();
    queue_.push_back(
        {{renderer.sortingLayer, group ? 0 : order, group ? group->Id() : age, order, age, queue_.size()}, &renderer});
}

}  // namespace engine
