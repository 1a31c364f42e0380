/*
 * Streams a zstd file through a small buffer into rows that the caller provides. Packed bytes left
 * over from one read stay in the buffer for the next, so calls must follow the order of the rows.
 */
#include "platform/PageFile.h"

#include "engine/data/Assets.h"

namespace platform {

PageFile::PageFile(const std::string& name)
    : name_(name),
      file_(engine::Assets::PathOf(name), std::ios::binary),
      packed_(ZSTD_DStreamInSize()),
      stream_(ZSTD_createDStream(), ZSTD_freeDStream) {}

void PageFile::Read(std::span<std::byte> texels) {
    ZSTD_outBuffer output{texels.data(), texels.size(), 0};
    while (output.pos < output.size) {
        if (input_.pos == input_.size) Refill();
        const std::size_t before = input_.pos + output.pos;
        const bool failed = ZSTD_isError(ZSTD_decompressStream(stream_.get(), &output, &input_));
        // A missing or shortened file refills with no bytes, so neither position moves; without
        // this check the loop would never end.
        if (failed || input_.pos + output.pos == before) throw engine::AssetError(name_ + ": is missing or damaged");
    }
}

void PageFile::Refill() {
    file_.read(packed_.data(), std::ssize(packed_));
    input_ = {packed_.data(), static_cast<std::size_t>(file_.gcount()), 0};
}

}  // namespace platform
