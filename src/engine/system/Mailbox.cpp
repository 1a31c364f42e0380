/*
 * Empties the queue before calling, so an answer that posts cannot disturb the loop.
 */
#include "engine/system/Mailbox.h"

#include <utility>

namespace engine {

void Mailbox::Deliver() {
    const std::vector<std::function<void()>> due = std::exchange(posted_, {});
    for (const auto& answer : due) answer();
}

}  // namespace engine
