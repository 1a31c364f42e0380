/*
 * Reads the atlas index into pages, pictures and folders, then answers lookups by name. The
 * constructor takes one keyword at a time and hands the same stream to the reader for that kind of
 * entry, so a page has to come before the pictures that lie on it. The readers report bad input
 * through the stream's fail state, which the constructor turns into an `AssetError`.
 */
#include "engine/draw/Atlas.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/data/Assets.h"

namespace engine {
namespace {

// Written by tools/assets/atlas, which describes its lines.
const std::string kIndexFile = "art/atlas.txt";

}  // namespace

const Atlas& Atlas::Get() {
    return Assets::Shared<Atlas>(kIndexFile, [] { return Atlas(); });
}

Atlas::Atlas() {
    std::istringstream index(Assets::ReadFile(kIndexFile));
    std::string word;
    for (int line = 1; index >> word && word != "end"; ++line) {
        if (word == "page") {
            ReadPage(index);
        } else if (word == "picture") {
            ReadPicture(index);
        } else {
            index.setstate(std::ios::failbit);
        }
        if (!index) throw AssetError(fmt::format("{}: line {} is neither a page nor a picture", kIndexFile, line));
    }
    if (word != "end" || pages_.empty()) throw AssetError(kIndexFile + ": is cut short");

    // The folders point into the map, whose nodes stay where they are. Its order also sorts each
    // folder by name: "gems/00-ruby" goes under "gems".
    for (const auto& [name, picture] : pictures_) folders_[name.substr(0, name.rfind('/'))].push_back(&picture);
}

void Atlas::ReadPage(std::istream& line) {
    AtlasPage& page = pages_.emplace_back();
    Vec2 white;
    line >> page.file >> page.width >> page.height >> page.kind >> white.x >> white.y;
    page.white = {white.x / static_cast<float>(page.width), white.y / static_cast<float>(page.height)};
}

void Atlas::ReadPicture(std::istream& line) {
    Sprite picture;
    Rect& bounds = picture.bounds;
    int copies = 0;
    line >> picture.name >> bounds.min.x >> bounds.min.y >> bounds.max.x >> bounds.max.y >> copies;
    while (line && copies-- > 0) {
        Sprite::Copy copy;
        Vec2 corner;
        line >> copy.page >> corner.x >> corner.y >> copy.texels.x >> copy.texels.y;
        if (copy.page >= pages_.size()) break;
        const auto width = static_cast<float>(pages_[copy.page].width);
        const auto height = static_cast<float>(pages_[copy.page].height);
        // The index counts rows from the top, but a copy starts at its bottom left corner, so its
        // height is added here and its extent runs upwards as a negative y. On a page 1000 high, a
        // corner at 100 and 50 rows give an origin of 0.15 and an extent of -0.05.
        copy.origin = {corner.x / width, (corner.y + copy.texels.y) / height};
        copy.extent = {copy.texels.x / width, -copy.texels.y / height};
        picture.copies.push_back(copy);
    }
    if (picture.copies.empty()) line.setstate(std::ios::failbit);
    pictures_.emplace(picture.name, picture);
}

const Sprite* Atlas::Find(std::string_view name) const {
    const auto found = pictures_.find(name);
    return found != pictures_.end() ? &found->second : nullptr;
}

std::span<const Sprite* const> Atlas::Folder(std::string_view name) const {
    const auto found = folders_.find(name);
    if (found == folders_.end()) return {};
    return found->second;
}

}  // namespace engine
