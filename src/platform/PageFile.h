#pragma once

#include <zstd.h>

#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// Unpacks a page's file from the top down. A file that is missing or ends early is an `AssetError`.
class PageFile {
public:
    explicit PageFile(const std::string& name);

    /// Fills `texels` with the next rows.
    void Read(std::span<std::byte> texels);

private:
    void Refill();

    std::string name_;
    std::ifstream file_;
    std::vector<char> packed_;
    ZSTD_inBuffer input_{};
    std::unique_ptr<ZSTD_DStream, std::size_t (*)(ZSTD_DStream*)> stream_;
};

}  // namespace platform
