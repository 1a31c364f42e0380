/*
 * Sorts the live renderers from back to front and lets each draw through the camera's view. It
 * also keeps, for each asker, the pages that are expected soon, and passes them to the painter
 * until they are shown. `NameForeseenPages` compares them with the painter's batches, so it
 * belongs after the frame's drawing.
 */
#include "engine/draw/Stage.h"

#include <algorithm>

#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"

namespace engine {
namespace {

constexpr std::size_t kUsualRenderers = 4096;

// The walk goes on up to the root, so the last match wins and a group inside another has no say
// here. The object itself counts too.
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

void Stage::Foresee(const void* asker, std::initializer_list<const Sprite*> pictures) {
    std::vector<Foreseen>& foreseen = instance->foreseen_;
    auto entry = std::ranges::find(foreseen, asker, &Foreseen::asker);
    if (entry == foreseen.end()) entry = foreseen.insert(foreseen.end(), {asker, {}});
    // A new call replaces what the same asker foresaw before.
    entry->pages.clear();
    for (const Sprite* picture : pictures) entry->pages.push_back(picture->copies.front().page);
}

void Stage::NameForeseenPages(Painter& painter) {
    const std::vector<DrawList::Batch>& batches = painter.Result().batches;
    const auto isShown = [&](std::size_t page) {
        return std::ranges::find(batches, page, &DrawList::Batch::page) != batches.end();
    };
    for (Foreseen& entry : foreseen_) {
        // A page that has been shown is forgotten for good, until someone foresees it again.
        std::erase_if(entry.pages, isShown);
        for (const std::size_t page : entry.pages) painter.Foresee(page);
    }
    std::erase_if(foreseen_, [](const Foreseen& entry) { return entry.pages.empty(); });
}

void Stage::Enqueue(const Renderer& renderer) {
    const GameObject* group = OutermostGroup(renderer.Object());
    const int order = renderer.sortingOrder;
    const std::uint32_t age = renderer.Object().Id();
    // Members of a group share order 0 and the group's number, which keeps them together; their
    // own order and age then rank them inside it. The queue's length comes last to settle ties,
    // since the sort alone does not keep equal entries in order.
    queue_.push_back(
        {{renderer.sortingLayer, group ? 0 : order, group ? group->Id() : age, order, age, queue_.size()}, &renderer});
}

}  // namespace engine
