#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Singleton.h"

namespace engine {

/// The answers of the machine's services. Whatever a service posts is handed over at the start of the next frame,
/// on the game's own thread, in the order in which it was posted, so that no answer ever arrives inside the call
/// that asked for it.
class Mailbox : public Singleton<Mailbox> {
public:
    static void Post(std::function<void()> answer) { instance->posted_.push_back(std::move(answer)); }

    /// Hands over what was posted before the frame began. What those answers post waits for the next frame.
    void Deliver();

private:
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
