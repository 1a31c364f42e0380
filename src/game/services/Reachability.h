#pragma once

#include "engine/system/Settings.h"

namespace game {

/// Whether the services can be reached. Here they are on this machine, unless the settings say that it is offline.
inline bool InternetReachable() {
    return !engine::Settings::Get().offline;
}

}  // namespace game
