/*
 * Dresses the stage for an area and keeps the rows of floor and fog around the camera. Init may
 * run again for each area and replaces the floor loop, while Start launches the day and weather
 * loops, which carry on regardless of it. The opacity of the night sky is shared state: the fades
 * write it and Darkness() reports it.
 */
#include "game/scenery/Background.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Saved.h"
#include "game/core/data/Sprites.h"
#include "game/scenery/BackgroundStoneManager.h"

namespace game {
namespace {

constexpr int kGemsPerFog = 20;
constexpr float kWrapInterval = 0.2f;
constexpr float kDayOrNightSeconds = 20;
constexpr float kTwilightSeconds = 10;

/// Moves a row of pieces one piece toward the camera once it is more than that away.
void Wrap(Transform& row, const Background::Pieces& pieces) {
    const float step = pieces.front()->Bounds().Size().x;
    const float lead = row.Position().x - Cam::X();
    // With pieces 20 wide, a row 21 to the right of the camera moves to 1 to the right. Each call
    // moves the row by one piece at most, so a long jump of the camera takes several calls to make
    // up.
    if (std::abs(lead) > step) row.Translate({-std::copysign(step, lead), 0});
}

}  // namespace

void Background::Start() {
    ChangeDayAndNight();
    ChangeWeatherRainAndSnow();
}

void Background::Init(int areaNumber) {
    // This comes before the stones are set up, because their manager reads floorColorSwitch to
    // decide whether the area gets any.
    ShowArea(std::max(areaNumber - 1, 0));
    // The fog changes with every 20 gems: 0 to 19 give None, 20 to 39 Mist, 40 to 59 Gale, and 60
    // starts again at None.
    ShowFog(static_cast<Fog>(Saved::playerGem.Get() / kGemsPerFog % static_cast<int>(Fog::Count)));
    BackgroundStoneManager::instance->Init();
    // Any picture but the one at index 0 can become the night sky.
    SR_BackgoundList[kNightSky]->sprite = Random::Looks().Pick(Sprites::instance->backgroundList.subspan(kNightSky));
    FloorMoving();
}

void Background::ShowArea(int index) {
    floorColorSwitch = index;
    for (SpriteRenderer* piece : SR_FloorList) piece->color = COL_FloorList.at(index);
}

void Background::ShowSetPiece(SetPiece piece) {
    TF_Golem->SetActive(piece == SetPiece::Golem);
    TF_CrystalMountain->SetActive(piece == SetPiece::CrystalMountain);
    const auto planet = piece == SetPiece::None ? Sprites::Planet::Normal : Sprites::Planet::HiddenStage;
    SR_Planet->sprite = Sprites::instance->planetList[planet];
}

void Background::ShowFog(Fog fogSwitch) {
    TF_BackFog->SetActive(fogSwitch != Fog::None);
    TF_FrontFog->SetActive(fogSwitch == Fog::Gale);
    if (fogSwitch == Fog::Mist) FogMoving(-2, 0);
    if (fogSwitch == Fog::Gale) FogMoving(-20, -80);
}

void Background::FogMoving(float backFogMoveSpeed, float frontFogMoveSpeed) {
    TF_FrontFog->SetLocalPosition({});
    RB_FrontFog->SetVelocity({frontFogMoveSpeed, 0});
    TF_BackFog->SetLocalPosition({});
    RB_BackFog->SetVelocity({backFogMoveSpeed, 0});
    // Replaces the loop of an earlier call, so that two loops never shift the same rows.
    RestartRoutine(CO_FogMoving, IE_FogMoving());
}

void Background::FloorMoving() {
    TF_Floor->SetLocalPosition({});
    RestartRoutine(CO_FloorMoving, IE_FloorMoving());
}

Routine Background::IE_FloorMoving() {
    while (true) {
        Wrap(*TF_Floor, SR_FloorList);
        TF_FloorMask->SetLocalPosition({Cam::X(), 0});
        co_await Seconds(kWrapInterval);
    }
}

Routine Background::IE_FogMoving() {
    while (true) {
        Wrap(*TF_FrontFog, SR_FrontFogList);
        Wrap(*TF_BackFog, SR_BackFogList);
        co_await Seconds(kWrapInterval);
    }
}

Routine Background::IE_ChangeDayAndNight() {
    while (true) {
        co_await Seconds(kDayOrNightSeconds);
        co_await IE_FadeNightSky(0, 1);
        co_await Seconds(kDayOrNightSeconds);
        co_await IE_FadeNightSky(1, 0);
    }
}

Routine Background::IE_FadeNightSky(float from, float to) {
    float& opacity = SR_BackgoundList[kNightSky]->color.a;
    for (float elapsed = 0; elapsed < kTwilightSeconds; elapsed += Time::FixedDeltaTime()) {
        opacity = Lerp(from, to, elapsed / kTwilightSeconds);
        co_await NextStep;
    }
    // The last pass of the loop stops just short of the end, so the exact value is set here.
    opacity = to;
}

Routine Background::IE_ChangeWeatherRainAndSnow() {
    co_await Seconds(Random::Looks().Int(10, 300));
    while (true) {
        const int weather = Random::Looks().Int(0, kWeatherCount);
        PS_WeatherList[weather]->Play();
        if (weather == kRain) Audio::Play(LoopSound::Rain);
        co_await Seconds(Random::Looks().Int(200, 400));
    }
}

}  // namespace game
