#include "platform/PageUnpacker.h"

#include "platform/PageFile.h"

namespace platform {
namespace {

constexpr std::size_t kBytesPerTexel = 4;

std::vector<std::byte> Unpack(PageFile file, std::size_t bytes) {
    std::vector<std::byte> texels(bytes);
    file.Read(texels);
    return texels;
}

}  // namespace

PageUnpacker::~PageUnpacker() {
    if (texels_.valid()) texels_.wait();
}

bool PageUnpacker::Start(std::size_t page, const engine::AtlasPage& atlasPage) {
    if (inHand_) return false;
    // The file is opened here, as the folder that it is in belongs to the drawing thread.
    const std::size_t bytes = kBytesPerTexel * static_cast<std::size_t>(atlasPage.width) * atlasPage.height;
    texels_ = std::async(std::launch::async, Unpack, PageFile(atlasPage.file), bytes);
    inHand_ = page;
    return true;
}

bool PageUnpacker::IsDone() const {
    return inHand_ && texels_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

PageUnpacker::Unpacked PageUnpacker::Take() {
    const std::size_t page = *inHand_;
    inHand_.reset();
    return {page, texels_.get()};
}

}  // namespace platform
