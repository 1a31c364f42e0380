/*
 * Recolours the backdrop on each LateUpdate from two inputs: the look of the area that
 * floorColorSwitch picks, and the darkness of the night sky. The night veil is first laid over the
 * four colours of the sky, and the resulting air is handed on to the sky, haze, clouds, ships, fog
 * and land, so that they all change together. The planet takes its colours from the look itself.
 */
#include "game/scenery/dressing/AreaDressing.h"

#include "game/scenery/Background.h"

namespace game {
namespace {

/// The heights at which a sky has each of its colours. It is brightest where the fighters are.
constexpr float kTopY = 22;
constexpr float kUpperY = 13.2f;
constexpr float kLowerY = 7.5f;
constexpr float kHorizonY = 1.8f;
constexpr float kAbyssY = -9;
/// Above and below anything that the camera can show.
constexpr float kBeyondView = 200;

Color Veiled(Color day, Color veil, float darkness) {
    // The veil's alpha is its strength at full night: 0.6 at a darkness of 0.5 mixes in 0.3 of its
    // colour. It is replaced by 1 here so that it does not make the result transparent as well.
    return Lerp(day, veil.WithAlpha(1), veil.a * darkness);
}

SkyColours Veiled(const SkyColours& day, const SkyColours& veil, float darkness) {
    return {Veiled(day.top, veil.top, darkness), Veiled(day.upper, veil.upper, darkness),
            Veiled(day.lower, veil.lower, darkness), Veiled(day.horizon, veil.horizon, darkness)};
}

}  // namespace

void AreaDressing::LateUpdate() {
    const AreaLook& look = looks[Background::instance->floorColorSwitch];
    const float darkness = Background::instance->Darkness();
    const SkyColours air = Veiled(look.sky, look.nightVeil, darkness);
    DressSky(look, air, darkness);
    DressPlanet(look, darkness);
    DressAir(air);
    DressLand(look, air, darkness);
}

void AreaDressing::DressSky(const AreaLook& look, const SkyColours& air, float darkness) {
    const auto& [top, upper, lower, horizon] = air;
    // Neighbouring stops of one colour make flat bands, here from 200 down to 22 and from 1.8 down
    // to -0.5.
    sky->stops = {{kBeyondView, top}, {kTopY, top},         {kUpperY, upper},
                  {kLowerY, lower},   {kHorizonY, horizon}, {-0.5f, horizon}};
    Background::instance->SR_BackgoundList[Background::kDaylight]->color =
        Lerp(horizon, kWhite, 0.3f).WithAlpha(1 - darkness);
    skySight->sprite = look.skySight;
    skySight->color.a = 1 - darkness;
    // The stars stay above 15 by day and come down to 6 at full night, with 10.5 halfway.
    stars->lowestY = Lerp(15.f, 6.f, darkness);
}

void AreaDressing::DressPlanet(const AreaLook& look, float darkness) {
    // The ringed planet is white, to be tinted, over a disc of shade. The shattered one brings its own colours.
    SpriteRenderer& planet = *Background::instance->SR_Planet;
    const bool isRinged = planet.sprite == Sprites::instance->planetList[Sprites::Planet::Normal];
    planet.color = isRinged ? look.planetLight : kWhite;
    planetShade->SetEnabled(isRinged);
    planetShade->color = Veiled(look.planetShade, look.nightVeil.upper, darkness);
}

void AreaDressing::DressAir(const SkyColours& air) {
    // The haze thickens from nothing at 16 to 0.72 at the floor line.
    haze->stops = {{16, air.upper.WithAlpha(0)},
                   {11, Lerp(air.upper, air.lower, 0.4f).WithAlpha(0.16f)},
                   {kLowerY, air.lower.WithAlpha(0.26f)},
                   {3.5f, Lerp(air.lower, air.horizon, 0.7f).WithAlpha(0.45f)},
                   {kHorizonY, air.horizon.WithAlpha(0.56f)},
                   {0, air.horizon.WithAlpha(0.72f)}};
    clouds->color = Lerp(air.lower, air.horizon, 0.6f).WithAlpha(0.55f);
    for (SpriteRenderer* ship : ships) ship->color = Lerp(Lerp(air.upper, air.lower, 0.4f), kWhite, 0.4f);

    const Color fog = Lerp(air.horizon, kWhite, 0.4f);
    for (SpriteRenderer* piece : Background::instance->SR_BackFogList) piece->color = fog;
    for (SpriteRenderer* piece : Background::instance->SR_FrontFogList) piece->color = fog;
}

void AreaDressing::DressLand(const AreaLook& look, const SkyColours& air, float darkness) {
    skyline->sprite = look.skyline;
    landmarks->pictures = look.landmarks;
    floorDetail->sprite = look.floorDetail;
    skyline->color = landmarks->color = floorDetail->color = Lerp(kWhite, look.moonlight, darkness);
    ridge->color = Lerp(air.lower, air.horizon, 0.5f).WithAlpha(0.8f);

    // The ground takes less of the veil than the sky does: at full night 0.7 of its strength for
    // the depths and 0.5 for the dusk above them.
    const Color depths = Veiled(look.depths, look.nightVeil.top, darkness * 0.7f);
    const Color dusk = Veiled(look.depths, look.nightVeil.upper, darkness * 0.5f);
    // By day the stop at -1.3 is fully transparent. At full night it has the upper sky's colour at
    // an alpha of 0.55.
    floorShade->stops = {{0, Lerp(air.horizon, kWhite, 0.6f)},
                         {-0.1f, air.horizon.WithAlpha(0.55f)},
                         {-1.3f, Lerp(air.horizon, air.upper, darkness).WithAlpha(darkness * 0.55f)},
                         {-4.8f, dusk.WithAlpha(Lerp(0.55f, 0.85f, darkness))},
                         {-8.5f, depths},
                         {kAbyssY, depths}};
    // Fades in from -8.1 and is solid by kAbyssY, where the floor's shade ends in the same colour,
    // so no edge shows between the two.
    abyss->stops = {{-8.1f, depths.WithAlpha(0)}, {kAbyssY, depths}, {-kBeyondView, depths}};
}

}  // namespace game
