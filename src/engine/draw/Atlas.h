#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"

namespace engine {

/// One texture. Its file holds the rows from the top down, as premultiplied RGBA bytes, in one Zstandard stream.
struct AtlasPage {
    std::string file;
    int width = 0;
    int height = 0;
    /// 0 for a page that is always in memory. The others are loaded when they are first shown, and each makes room for
    /// the pages of its kind that are not: the next area's scenery for the last one's, one language's letters for
    /// another's.
    int kind = 0;
    /// The texture coordinates of a white texel, so that plain colour never needs another page.
    Vec2 white;
};

/// Where the build has put every picture. The engine never reads the texels themselves.
class Atlas {
public:
    static const Atlas& Get();

    std::span<const AtlasPage> Pages() const { return pages_; }
    const Sprite* Find(std::string_view name) const;
    std::span<const Sprite* const> Folder(std::string_view name) const;

private:
    Atlas();

    void ReadPage(std::istream& line);
    void ReadPicture(std::istream& line);

    std::vector<AtlasPage> pages_;
    std::map<std::string, Sprite, std::less<>> pictures_;
    std::map<std::string, std::vector<const Sprite*>, std::less<>> folders_;
};

}  // namespace engine
