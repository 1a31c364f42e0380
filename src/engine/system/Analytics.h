#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Singleton.h"

namespace engine {

/// Where the game tells how it is being played.
class Analytics : public Singleton<Analytics> {
public:
    struct Event {
        std::string name;
        /// Only the end of a game has one.
        std::optional<int> level;
        std::vector<std::pair<std::string, int>> values;
    };

    virtual ~Analytics() = default;
    virtual void Send(const Event& event) = 0;
};

}  // namespace engine
