/*
 * Builds the scenery from the far sky to the front fog and fills the Background and AreaDressing
 * scripts with pointers to its parts. BuildBackdrop adds these scripts first, since the builders
 * write into them, and reads the areas' looks before it makes any part. Objects made by AddDistant
 * pass at their own share of the floor's speed. ShowArea comes last, when all the parts are in
 * place.
 */
#include "content/scenery/Backdrop.h"

#include "content/scenery/AreaLooks.h"
#include "content/scenery/SkyTraffic.h"
#include "game/core/Saved.h"
#include "game/scenery/Background.h"
#include "game/scenery/BackgroundStoneManager.h"
#include "game/scenery/OnlyStopActionCallbackForParticle.h"
#include "game/scenery/Planet.h"
#include "game/scenery/dressing/Parallax.h"

// Within a sorting layer and order, what is made later is drawn later: each function builds from back to front.

namespace content {
namespace {

// How fast each distance passes through the view, where the floor is 1.
constexpr float kSkyScroll = 0;
constexpr float kCloudScroll = 0.05f;
constexpr float kSkylineScroll = 0.12f;
// While the floor passes by 10 units, the landmarks pass by 3 and the ridge by 6. The farther a
// row lies, the smaller its share.
constexpr float kLandmarkScroll = 0.3f;
constexpr float kRidgeScroll = 0.6f;
// Movement that comes on top of the scroll. The clouds alone are given any; AddDistant leaves it
// at 0 for the rest.
constexpr float kCloudDrift = -0.35f;

/// Over the stones behind the fighters.
constexpr int kHazeOrder = 10;
/// A row may lag a whole piece behind the camera, and more until its next wrap.
constexpr int kPiecesToEachSide = 2;

template <class T>
T& AddRenderer(GameObject& object, SortingLayer layer, int order = 0) {
    auto& renderer = object.Add<T>();
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

GameObject& AddDistant(GameObject& root, std::string name, float scroll, float drift = 0) {
    GameObject& object = root.AddChild(std::move(name));
    object.Add<Parallax>(scroll, drift);
    return object;
}

// Lays five copies of one picture side by side, at places -2 to 2, and returns them from left to
// right.
Background::Pieces AddPieces(GameObject& row, std::string_view picture, SortingLayer layer) {
    const Sprite* sprite = Picture(picture);
    const Rect& bounds = sprite->bounds;
    Background::Pieces pieces;
    for (int place = -kPiecesToEachSide; place <= kPiecesToEachSide; ++place) {
        // Taking off the centre makes up for a picture that is not drawn about its origin. If one
        // is 1000 art units wide with its centre at 100, the places -1, 0 and 1 come to -1100,
        // -100 and 900, and the middle piece covers -500 to 500.
        const float x = (place * bounds.Size().x - bounds.Centre().x) / kArtUnitsPerWorldUnit;
        pieces.push_back(&AddSprite(row.AddChild("Piece", {x, 0}), sprite, layer));
    }
    return pieces;
}

void BuildSky(GameObject& sky, Background& background, AreaDressing& dressing) {
    constexpr SortingLayer kLayer = SortingLayers::Sky;
    const Sprites& sprites = *Sprites::instance;
    dressing.sky = &AddRenderer<GradientBand>(sky, kLayer);
    // This picture differs from area to area, so the sprite starts empty.
    dressing.skySight = &AddSprite(sky.AddChild("Sight", {-11.5f, 15.5f}), nullptr, kLayer);
    // Daylight comes first, so that the night sky is drawn over it.
    for (const auto image : {Background::kDaylight, Background::kNightSky}) {
        background.SR_BackgoundList[image] = &AddSprite(sky.AddChild("Image"), sprites.backgroundList[image], kLayer);
    }
    // Clear at first, so the daylight beneath it shows through.
    background.SR_BackgoundList[Background::kNightSky]->color = kClear;
    dressing.stars = &AddRenderer<StarField>(sky.AddChild("Stars"), kLayer);
    dressing.stars->sprite = Picture("world/star");

    // The planet hangs 3 units to the right of a pivot, so turning the pivot carries it round in a
    // circle. It starts at 10, 12.2 in the sky's own space.
    GameObject& planet = sky.AddChild("Orbit", {7, 12.2f}).AddChild("Planet", {3, 0});
    planet.Add<Planet>();
    dressing.planetShade = &AddSprite(planet, Picture("world/planet-shade"), kLayer);
    // Made after the shade, and so drawn over it.
    background.SR_Planet = &AddSprite(planet.AddChild("Face"), sprites.planetList[Sprites::Planet::Normal], kLayer);
}

/// A giant beyond the skyline, too far away to ever be passed.
GameObject& AddSetPiece(GameObject& sky, std::string name, std::string_view picture) {
    // As a child of the sky, whose scroll is 0, it keeps its place in the view however far the
    // camera goes.
    GameObject& piece = sky.AddChild(std::move(name), {-10, 0});
    AddSprite(piece, Picture(picture), SortingLayers::Background2);
    piece.SetActive(false);
    return piece;
}

void BuildClouds(GameObject& object, AreaDressing& dressing) {
    object.SetLocalPosition({0, 7.5f});
    dressing.clouds = &AddRenderer<EndlessScatter>(object, SortingLayers::Background1);
    dressing.clouds->pictures = Pictures("world/clouds");
    dressing.clouds->spacing = 17;
    dressing.clouds->largestLift = 4;
    dressing.clouds->smallestScale = 0.6f;
}

void BuildLand(GameObject& root, AreaDressing& dressing) {
    constexpr SortingLayer kLayer = SortingLayers::Background2;
    dressing.skyline = &AddRenderer<EndlessStrip>(AddDistant(root, "Skyline", kSkylineScroll), kLayer);
    // Skyline and landmarks get no pictures here, since those belong to the look of an area. The
    // ridge below has the same picture everywhere and gets it at once.
    dressing.landmarks = &AddRenderer<EndlessScatter>(AddDistant(root, "Landmarks", kLandmarkScroll), kLayer);
    dressing.landmarks->spacing = 21;
    dressing.landmarks->smallestScale = 0.78f;
    dressing.ridge = &AddRenderer<EndlessStrip>(AddDistant(root, "Ridge", kRidgeScroll), kLayer);
    dressing.ridge->sprite = Picture("world/ridge");
    // Unlike the rows above, the haze hangs straight from the root and has no Parallax.
    dressing.haze = &AddRenderer<GradientBand>(root.AddChild("Haze"), SortingLayers::Background3, kHazeOrder);
}

void BuildFloor(GameObject& root, Background& background, AreaDressing& dressing) {
    background.TF_Floor = &root.AddChild("Ground");
    background.SR_FloorList = AddPieces(*background.TF_Floor, "world/ground", SortingLayers::Floor);
    background.TF_FloorMask = &root.AddChild("FloorMask");
    // Shares the floor's sorting layer with the ground pieces, so it must be made after them to
    // lie over them. The detail follows and lies over both.
    dressing.floorShade = &AddRenderer<GradientBand>(*background.TF_FloorMask, SortingLayers::Floor);
    dressing.floorDetail = &AddRenderer<EndlessStrip>(root.AddChild("FloorDetail"), SortingLayers::Floor);
    dressing.abyss = &AddRenderer<GradientBand>(root.AddChild("Abyss"), SortingLayers::FrontFog);
}

Rigidbody& AddFog(GameObject& root, std::string name) {
    GameObject& fog = root.AddChild(std::move(name));
    // Both fogs wait switched off, with their pieces added while they are inactive.
    fog.SetActive(false);
    // A kinematic body is not moved by gravity or collisions, so the fog goes only where code
    // sends it.
    return fog.Add<Rigidbody>(BodyDefinition{.kinematic = true});
}

void BuildFogs(GameObject& root, Background& background) {
    background.RB_BackFog = &AddFog(root, "BackFog");
    background.TF_BackFog = background.RB_BackFog->tf;
    background.SR_BackFogList = AddPieces(*background.TF_BackFog, "world/back-fog", SortingLayers::BackFog);
    background.RB_FrontFog = &AddFog(root, "FrontFog");
    background.TF_FrontFog = background.RB_FrontFog->tf;
    background.SR_FrontFogList = AddPieces(*background.TF_FrontFog, "world/front-fog", SortingLayers::FrontFog);
}

ParticleSystem& AddWeather(GameObject& sky, const std::string& effect) {
    auto& weather = sky.AddChild(effect).Add<ParticleSystem>(effect);
    // Without this, rain and snow would both begin as soon as their objects are enabled.
    weather.playOnEnable = false;
    weather.sortingLayer = SortingLayers::FrontFog;
    return weather;
}

}  // namespace

void BuildBackdrop(GameObject& root) {
    // References to both scripts are passed to the builders below, which store their parts in
    // them.
    auto& background = root.Add<Background>();
    auto& dressing = root.Add<AreaDressing>();
    root.Add<BackgroundStoneManager>();
    ReadAreaLooks(dressing, background.COL_FloorList);

    GameObject& sky = AddDistant(root, "Sky", kSkyScroll);
    BuildSky(sky, background, dressing);
    BuildSkyTraffic(sky, root);
    BuildClouds(AddDistant(root, "Clouds", kCloudScroll, kCloudDrift), dressing);
    // The giants share a sorting layer with the land and must be made before it, so that the
    // skyline and the ridge are drawn over them.
    background.TF_Golem = &AddSetPiece(sky, "Golem", "world/golem");
    background.TF_CrystalMountain = &AddSetPiece(sky, "CrystalMountain", "world/crystal-mountain");
    BuildLand(root, dressing);
    BuildFloor(root, background, dressing);
    BuildFogs(root, background);
    // The order has to match the indices in Background: the next line finds the rain through
    // kRain. Both effects are children of the sky, so they stay with the view.
    background.PS_WeatherList = {&AddWeather(sky, "rain"), &AddWeather(sky, "snow")};
    background.PS_WeatherList[Background::kRain]->Object().Add<OnlyStopActionCallbackForParticle>(LoopSound::Rain);

    // The first set-up comes a second after the scene is shown, and must not be seen to change the area.
    background.ShowArea(Saved::selectedAreaID.Get());
}

}  // namespace content
