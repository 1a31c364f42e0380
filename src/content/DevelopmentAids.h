#pragma once

namespace content {

/// No scene holds these, so a player never sees them: the driver puts them up. They outlive the scenes.
enum class Aid { Log, DeviceId, SpeedTest };

/// A second log is not made.
void AddDevelopmentAid(Aid aid);

}  // namespace content
