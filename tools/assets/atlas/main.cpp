// pack-atlas LIST DATA_FOLDER
//
// Packs pictures into the pages under DATA_FOLDER/art. Each line of LIST is a picture's name, its PNG file and the
// SVG file that was drawn from, separated by tabs. A picture without an SVG file is one unit a texel, around its
// middle.
//
// The lines of the index, art/atlas.txt, are these. Places on a page are texels from its top left corner.
//   page FILE WIDTH HEIGHT KIND WHITE_X WHITE_Y
// KIND is 0 for a page that is always in memory. The others are loaded when they are first shown, and a page makes
// room for those of its kind that are not: 1 for scenery, such as an area's or a boss's, 2 for a language's letters.
//   picture NAME LEFT BOTTOM RIGHT TOP COPIES, and for each copy: PAGE X Y WIDTH HEIGHT
//   end

#include <fmt/core.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Bitmap.h"
#include "Skyline.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestSide = 2040;
// Everything that is always in memory fits on one page, so a frame needs only a few draw calls. Rows whose length is a
// power of two would crowd each other out of the processor's cache when there is no graphics card.
constexpr int kCommonPageWidth = 4080;
constexpr int kOwnPageWidth = 2064;
constexpr int kMostPageHeight = 8192;
constexpr int kCompressionLevel = 3;
// Around each copy, so that filtering at its edge never reads its neighbour.
constexpr int kRim = 1;

// A picture is halved while it has this many texels to a unit of its drawing, or is so small that it costs little.
constexpr float kDense = 1.5f;
constexpr std::size_t kFewTexels = 128 * 128;
constexpr int kShortestSideToHalve = 12;

struct Copy {
    Bitmap bitmap;
    int page = -1;
    Skyline::Corner corner;
};

struct ViewBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

struct Picture {
    std::string name;
    ViewBox box;
    std::vector<Copy> copies;
};

ViewBox ReadViewBox(const std::string& path) {
    constexpr std::string_view kAttribute = "viewBox=";
    std::string text;
    std::getline(std::ifstream(path), text, '\0');
    const std::size_t start = text.find(kAttribute);
    std::istringstream numbers(start == std::string::npos ? "" : text.substr(start + kAttribute.size() + 1));
    ViewBox box;
    numbers >> box.left >> box.top >> box.width >> box.height;
    if (box.width <= 0 || box.height <= 0) throw std::runtime_error(path + ": needs a viewBox of four numbers");
    return box;
}

bool IsWorthHalving(const Bitmap& bitmap, const ViewBox& box) {
    const float density =
        std::min(static_cast<float>(bitmap.width) / box.width, static_cast<float>(bitmap.height) / box.height);
    return std::min(bitmap.width, bitmap.height) >= kShortestSideToHalve &&
           (density >= kDense || bitmap.texels.size() <= kFewTexels);
}

Picture ReadPicture(const std::string& line) {
    std::istringstream fields(line);
    Picture picture;
    std::string png;
    std::string svg;
    for (std::string* field : {&picture.name, &png, &svg}) std::getline(fields, *field, '\t');
    if (picture.name.find(' ') != std::string::npos)
        throw std::runtime_error(picture.name + ": has a space in its name");

    Bitmap bitmap = Bitmap::ReadPng(png);
    if (std::max(bitmap.width, bitmap.height) > kLongestSide) {
        throw std::runtime_error(fmt::format("{}: is over {} texels a side", picture.name, kLongestSide));
    }
    const auto width = static_cast<float>(bitmap.width);
    const auto height = static_cast<float>(bitmap.height);
    picture.box = svg.empty() ? ViewBox{-width / 2, -height / 2, width, height} : ReadViewBox(svg);
    picture.copies.push_back({std::move(bitmap)});
    while (!svg.empty() && IsWorthHalving(picture.copies.back().bitmap, picture.box)) {
        picture.copies.push_back({picture.copies.back().bitmap.Halved()});
    }
    return picture;
}

enum class Kind { Resident, Scenery, Letters };

/// Pictures that only some screens or fights show, which would otherwise take memory all the time. A folder marked
/// `eachSubfolder` has a page for each folder in it, so that only the boss that is fought is in memory.
struct PagedFolder {
    std::string_view folder;
    Kind kind;
    bool eachSubfolder = false;
};
constexpr std::array kPagedFolders{
    PagedFolder{"areas", Kind::Scenery, true},  PagedFolder{"bosses", Kind::Scenery, true},
    PagedFolder{"ui/areas", Kind::Scenery},     PagedFolder{"ui/hints", Kind::Scenery},
    PagedFolder{"ui/logo", Kind::Scenery},      PagedFolder{"ui/intro", Kind::Scenery},
    PagedFolder{"fonts/korean", Kind::Letters}, PagedFolder{"fonts/japanese", Kind::Letters},
};

/// The pictures that share pages: the folder whose pages a picture is on, or nothing for those always in memory.
struct Group {
    std::string folder;
    Kind kind = Kind::Resident;

    /// The folder decides the kind. The pictures always in memory come first, on page 0.
    bool operator<(const Group& other) const { return folder < other.folder; }
};

Group GroupOf(const std::string& name) {
    for (const PagedFolder& paged : kPagedFolders) {
        const std::size_t length = paged.folder.size();
        if (!name.starts_with(paged.folder) || (name.size() > length && name[length] != '/')) continue;
        if (!paged.eachSubfolder || name.size() <= length) return {std::string(paged.folder), paged.kind};
        return {name.substr(0, name.find('/', length + 1)), paged.kind};
    }
    return {};
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush)) throw std::runtime_error(path.string() + ": cannot be written");
}

std::string Compressed(const Bitmap& page) {
    const std::size_t size = page.texels.size() * sizeof(Bitmap::Texel);
    std::string bytes(ZSTD_compressBound(size), '\0');
    bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), page.texels.data(), size, kCompressionLevel));
    return bytes;
}

/// Gives each gap, from the top down, to the first waiting copy that fits it, and returns those that found room.
std::vector<Copy*> Place(std::vector<Copy*>& waiting, Skyline& skyline) {
    std::vector<Copy*> placed;
    while (!waiting.empty()) {
        const Skyline::Gap gap = skyline.HighestGap();
        const auto fitting = std::ranges::find_if(waiting, [&](const Copy* copy) {
            return copy->bitmap.width + 2 * kRim <= gap.width &&
                   gap.corner.y + copy->bitmap.height + 2 * kRim <= kMostPageHeight;
        });
        if (fitting != waiting.end()) {
            Copy& copy = *placed.emplace_back(*fitting);
            waiting.erase(fitting);
            copy.corner = {gap.corner.x + kRim, gap.corner.y + kRim};
            skyline.Fill(gap.corner, copy.bitmap.width + 2 * kRim, copy.bitmap.height + 2 * kRim);
        } else if (!skyline.Close(gap)) {
            break;
        }
    }
    return placed;
}

class Packer {
public:
    explicit Packer(fs::path dataFolder) : dataFolder_(std::move(dataFolder)) {
        fs::remove_all(dataFolder_ / "art");
        fs::create_directories(dataFolder_ / "art");
    }

    void Pack(std::vector<Picture>& pictures, Kind kind) {
        std::vector<Copy*> waiting;
        for (Picture& picture : pictures) {
            for (Copy& copy : picture.copies) waiting.push_back(&copy);
        }
        std::ranges::stable_sort(waiting, std::greater{},
                                 [](const Copy* copy) { return std::max(copy->bitmap.width, copy->bitmap.height); });
        while (!waiting.empty()) FillPage(waiting, kind);
        for (const Picture& picture : pictures) List(picture);
    }

    void WriteIndex() const { WriteFile(dataFolder_ / "art/atlas.txt", index_ + "end\n"); }

private:
    /// Takes as many of the waiting copies as fit.
    void FillPage(std::vector<Copy*>& waiting, Kind kind) {
        const int width = kind == Kind::Resident ? kCommonPageWidth : kOwnPageWidth;
        Copy white{Bitmap(2, 2, {255, 255, 255, 255})};
        waiting.insert(waiting.begin(), &white);

        Skyline skyline(width);
        const std::vector<Copy*> placed = Place(waiting, skyline);
        Bitmap page(UsedWidth(placed), skyline.Height());
        for (Copy* copy : placed) {
            copy->page = pageCount_;
            page.PasteExtruded(copy->bitmap, copy->corner.x, copy->corner.y);
        }

        const std::string file = fmt::format("art/{:02}.page", pageCount_++);
        WriteFile(dataFolder_ / file, Compressed(page));
        index_ += fmt::format("page {} {} {} {} {} {}\n", file, page.width, page.height, static_cast<int>(kind),
                              white.corner.x + 1, white.corner.y + 1);
    }

    /// A page with few pictures, such as a sheet of letters, ends where they do.
    static int UsedWidth(const std::vector<Copy*>& placed) {
        int width = 0;
        for (const Copy* copy : placed) width = std::max(width, copy->corner.x + copy->bitmap.width + kRim);
        return std::has_single_bit(static_cast<unsigned>(width)) ? width + 1 : width;
    }

    // SVG has y down, and the game y up.
    void List(const Picture& picture) {
        const ViewBox& box = picture.box;
        index_ += fmt::format("picture {} {} {} {} {} {}", picture.name, box.left, -box.top - box.height,
                              box.left + box.width, -box.top, picture.copies.size());
        for (const Copy& copy : picture.copies) {
            index_ += fmt::format("  {} {} {} {} {}", copy.page, copy.corner.x, copy.corner.y, copy.bitmap.width,
                                  copy.bitmap.height);
        }
        index_ += '\n';
    }

    fs::path dataFolder_;
    std::string index_;
    int pageCount_ = 0;
};

void PackAtlas(const fs::path& listFile, const fs::path& dataFolder) {
    std::ifstream list(listFile);
    if (!list) throw std::runtime_error(listFile.string() + ": cannot be read");
    std::map<Group, std::vector<Picture>> picturesOfGroup;
    for (std::string line; std::getline(list, line);) {
        Picture picture = ReadPicture(line);
        picturesOfGroup[GroupOf(picture.name)].push_back(std::move(picture));
    }

    Packer packer(dataFolder);
    for (auto& [group, pictures] : picturesOfGroup) packer.Pack(pictures, group.kind);
    packer.WriteIndex();
}

}  // namespace
}  // namespace atlas

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("usage: pack-atlas LIST DATA_FOLDER");
        atlas::PackAtlas(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
