#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

/// A file that the system has opened, closed when it goes.
class Descriptor {
public:
    /// Takes what `open` gave, which may be -1.
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    bool IsOpen() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }

    /// Whether the file was closed without a failure. A write to some file systems fails only here.
    bool Close() { return descriptor_ < 0 || close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

}  // namespace platform
