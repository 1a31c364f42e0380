/*
 * Reads the areas' colours from the scenery table and gathers the pictures from folders that the
 * table names. ReadAreaLooks fills one look and one floor colour for each area, and
 * FillSceneryLists fills the shared lists of sprites. Both go through the table's areas by index,
 * so its rows must keep the order of the Area values.
 */
#include "content/scenery/AreaLooks.h"

#include "content/PictureLists.h"
#include "game/scenery/Area.h"

namespace content {
namespace {

const Data& Tuning() {
    return Assets::Table("tuning/scenery.toml");
}

// The result ends in a slash, so callers append a bare name: a folder "x" gives "areas/x/", and
// its sky is "areas/x/sky".
std::string FolderOf(const Data& area) {
    return "areas/" + area["folder"].Text() + "/";
}

SkyColours ReadSky(const Data& colours) {
    return {colours.At(0).Colour(), colours.At(1).Colour(), colours.At(2).Colour(), colours.At(3).Colour()};
}

AreaLook ReadLook(const Data& area) {
    const std::string folder = FolderOf(area);
    return {.sky = ReadSky(area["sky"]),
            .depths = area["depths"].Colour(),
            .planetShade = area["planet-shade"].Colour(),
            .planetLight = area["planet-light"].Colour(),
            .nightVeil = ReadSky(area["night"]),
            .moonlight = area["moonlight"].Colour(),
            .skySight = Picture(folder + "sky"),
            .skyline = Picture(folder + "far"),
            .landmarks = AtLeast(1, folder + "landmarks"),
            .floorDetail = Picture(folder + "floor")};
}

/// Behind the fighters, the last two areas show the first pieces of their lists.
std::size_t StonesNeededIn(Area area) {
    // These are least numbers for AtLeast, not exact ones: a folder may hold more stones.
    if (area == Area::Laboratory) return 3;
    return area == Area::MechDump ? 4 : 1;
}

/// Each piece that may stand in front has a picture of the same name in the folder "front", drawn for it.
Sprites::Stones ReadStones(Area area, const std::string& folder) {
    return {.whole = AtLeast(StonesNeededIn(area), folder + "stones"),
            .front = AtLeast(1, folder + "stones/front"),
            .rubble = AtLeast(1, folder + "rubble")};
}

}  // namespace

const Sprite* SkyOfArea(int index) {
    return Picture(FolderOf(Tuning()["area"].At(index)) + "sky");
}

// The span's length is part of its type, so an array of any other size than kAreaCount does not
// compile.
void ReadAreaLooks(AreaDressing& dressing, std::span<Color, kAreaCount> floorColours) {
    for (int index = 0; index < kAreaCount; ++index) {
        const Data& area = Tuning()["area"].At(index);
        dressing.looks[index] = ReadLook(area);
        floorColours[index] = area["floor"].Colour();
    }
}

void FillSceneryLists(Sprites& sprites) {
    sprites.backgroundList = AtLeast(3, "world/skies");
    sprites.spaceShipSpriteList = AtLeast(1, "world/ships");
    sprites.planetList.pictures = {Picture("world/planets/00-ringed"), Picture("world/planets/01-shattered")};
    // Starts at 1: the area at index 0 has a look but gets no stones or rubble here.
    for (int index = 1; index < kAreaCount; ++index) {
        const std::string folder = FolderOf(Tuning()["area"].At(index));
        sprites.stonesOfArea[index] = ReadStones(Area{index}, folder);
    }
}

}  // namespace content
