/*
 * Reads PNG files into premultiplied texels, halves pictures and copies them into larger ones.
 * Alpha is multiplied in on reading, before any averaging, so that the colour hidden in clear
 * texels has no weight when a picture is halved.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace atlas {
namespace {

/// Halves the width by averaging, and swaps the axes: done twice, it halves the picture.
Bitmap NarrowedAndTransposed(const Bitmap& source) {
    const int narrow = (source.width + 1) / 2;
    Bitmap result(source.height, narrow);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < narrow; ++x) {
            // Lengths are in parts of which a source texel has `narrow`, and a new one `source.width`.
            const int from = x * source.width;
            // For a source 5 wide, `narrow` is 3. New texel 1 then spans 5 to 10, and takes 1 part
            // of column 1, 3 of column 2 and 1 of column 3. The shares add up to the source's
            // width, which is why the sum is divided by it.
            const int to = from + source.width;
            std::array<int, 4> sum{};
            for (int column = from / narrow; column * narrow < to; ++column) {
                const int share = std::min(to, (column + 1) * narrow) - std::max(from, column * narrow);
                for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += source.At(column, y)[i] * share;
            }
            for (std::size_t i = 0; i < sum.size(); ++i) {
                result.At(y, x)[i] = static_cast<std::uint8_t>((sum[i] + source.width / 2) / source.width);
            }
        }
    }
    return result;
}

}  // namespace

Bitmap Bitmap::ReadPng(const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) throw std::runtime_error(path + ": " + png.message);
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    // The stride of 0 stands for rows without padding, which is how `texels` holds them.
    if (!png_image_finish_read(&png, nullptr, bitmap.texels.data(), 0, nullptr)) {
        throw std::runtime_error(path + ": " + png.message);
    }
    for (Texel& texel : bitmap.texels) {
        for (std::size_t i = 0; i < 3; ++i) texel[i] = static_cast<std::uint8_t>((texel[i] * texel[3] + 127) / 255);
    }
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    return NarrowedAndTransposed(NarrowedAndTransposed(*this));
}

void Bitmap::PasteExtruded(const Bitmap& picture, int left, int top) {
    // Rows -1 and `height` repeat the first and last rows, corners included. The picture must not
    // be empty, and needs one texel of room on each side.
    for (int y = -1; y <= picture.height; ++y) {
        const Texel* row = &picture.At(0, std::clamp(y, 0, picture.height - 1));
        At(left - 1, top + y) = row[0];
        std::copy_n(row, picture.width, &At(left, top + y));
        At(left + picture.width, top + y) = row[picture.width - 1];
    }
}

}  // namespace atlas
