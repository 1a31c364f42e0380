#pragma once

#include <future>
#include <optional>
#include <vector>

#include "engine/draw/Atlas.h"

namespace platform {

/// Unpacks one page at a time on a thread of its own, so that the frame that first shows it need not. It never
/// touches the graphics driver: the texels are handed to it on the drawing thread.
class PageUnpacker {
public:
    struct Unpacked {
        std::size_t page = 0;
        /// The rows from the top down, four bytes a texel.
        std::vector<std::byte> texels;
    };

    PageUnpacker() = default;
    PageUnpacker(const PageUnpacker&) = delete;
    PageUnpacker& operator=(const PageUnpacker&) = delete;
    /// Waits for the page in hand, which nobody will take.
    ~PageUnpacker();

    /// Begins to unpack the page, unless another is in hand.
    bool Start(std::size_t page, const engine::AtlasPage& atlasPage);
    /// The page being unpacked or unpacked and not yet taken.
    std::optional<std::size_t> InHand() const { return inHand_; }
    bool IsDone() const;
    /// Waits for the page in hand to be unpacked, if it is not yet, and hands it over. A damaged file is thrown here.
    Unpacked Take();

private:
    std::optional<std::size_t> inHand_;
    std::future<std::vector<std::byte>> texels_;
};

}  // namespace platform
