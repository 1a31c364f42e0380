#pragma once

#include <array>
#include <vector>

#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/Game.h"
#include "game/core/data/Counts.h"

namespace game {

/// The stage's backdrop. It keeps the floor and the fogs around the camera, and runs the nights and the weather.
class Background : public Component, public Singleton<Background> {
public:
    enum SkyImage { kDaylight, kNightSky, kSkyImageCount };
    /// What towers behind a fight of the hidden boss stage.
    enum class SetPiece { None, Golem, CrystalMountain };
    enum Weather { kRain, kSnow, kWeatherCount };
    /// Side by side and all of one width, so that moving them by that width cannot be seen.
    using Pieces = std::vector<SpriteRenderer*>;

    Transform* TF_Floor = nullptr;
    Transform* TF_FloorMask = nullptr;
    Pieces SR_FloorList;
    std::array<Color, kAreaCount> COL_FloorList;

    Transform* TF_FrontFog = nullptr;
    Transform* TF_BackFog = nullptr;
    Rigidbody* RB_FrontFog = nullptr;
    Rigidbody* RB_BackFog = nullptr;
    Pieces SR_FrontFogList;
    Pieces SR_BackFogList;

    std::array<SpriteRenderer*, kSkyImageCount> SR_BackgoundList{};
    std::array<ParticleSystem*, kWeatherCount> PS_WeatherList{};
    SpriteRenderer* SR_Planet = nullptr;
    Transform* TF_Golem = nullptr;
    Transform* TF_CrystalMountain = nullptr;

    /// The 0-based index of the area that is shown.
    int floorColorSwitch = 0;

    void Start() override;

    /// Sets the backdrop up for an area. The title's area 0 looks like the first.
    void Init(int areaNumber);
    /// Only the colours and pictures of an area, by its 0-based index.
    void ShowArea(int index);
    /// Either set piece stands under the shattered planet.
    void ShowSetPiece(SetPiece piece);

    void ChangeDayAndNight() { StartRoutine(IE_ChangeDayAndNight()); }
    void ChangeWeatherRainAndSnow() { StartRoutine(IE_ChangeWeatherRainAndSnow()); }

    /// From 0 by day to 1 at night.
    float Darkness() const { return SR_BackgoundList[kNightSky]->color.a; }

private:
    enum class Fog { None, Mist, Gale, Count };

    void ShowFog(Fog fogSwitch);
    void FogMoving(float backFogMoveSpeed, float frontFogMoveSpeed);
    void FloorMoving();

    Routine IE_FloorMoving();
    Routine IE_FogMoving();
    Routine IE_ChangeDayAndNight();
    Routine IE_FadeNightSky(float from, float to);
    Routine IE_ChangeWeatherRainAndSnow();

    RoutineHandle CO_FloorMoving;
    RoutineHandle CO_FogMoving;
};

}  // namespace game
