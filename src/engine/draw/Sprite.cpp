/*
 * Looks pictures up in the atlas and turns a miss into an error, so that callers get a pointer
 * that is never null.
 */
#include "engine/draw/Sprite.h"

#include <fmt/core.h>

#include "engine/data/Data.h"
#include "engine/draw/Atlas.h"

namespace engine {

const Sprite* Picture(std::string_view name) {
    const Sprite* picture = Atlas::Get().Find(name);
    if (!picture) throw AssetError(fmt::format("art/{}.svg: there is no such picture", name));
    return picture;
}

const Sprite* Picture(const Data& name) {
    const Sprite* picture = Atlas::Get().Find(name.Text());
    if (!picture) name.Fail("is not a picture");
    return picture;
}

std::span<const Sprite* const> Pictures(std::string_view folder) {
    const auto pictures = Atlas::Get().Folder(folder);
    // A folder that is returned has at least one picture, which `Flipbook` relies on when it
    // divides by the count.
    if (pictures.empty()) throw AssetError(fmt::format("art/{}: there are no pictures in this folder", folder));
    return pictures;
}

}  // namespace engine
