#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Singleton.h"

namespace engine {

/// What the game asks of the machine it runs on. The platform makes one before it starts the engine.
class Device : public Singleton<Device> {
public:
    virtual ~Device() = default;

    /// The language's English name: "English", "Korean", "Japanese", "French" and so on.
    virtual std::string SystemLanguage() const = 0;
    virtual std::int64_t SecondsSince1970() const = 0;
    /// The same on every run on this machine, and of no use to anyone else.
    virtual std::string UniqueId() const = 0;
    virtual void KeepDisplayAwake() = 0;
    virtual void Quit() = 0;
    /// Puts a text where the player can paste it.
    virtual void CopyText(const std::string& text) = 0;
    /// Opens a link in the program that the machine keeps for it, and tells whether that could be asked for.
    virtual bool OpenLink(const std::string& link) = 0;
};

}  // namespace engine
