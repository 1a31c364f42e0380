#include "game/core/Title.h"

#include "engine/draw/Stage.h"
#include "engine/system/Device.h"
#include "game/core/Audio.h"
#include "game/core/Saved.h"

namespace game {

Routine Title::IE_Start() {
    GetDeviceLanguage();
    Audio::MasterSwitch(Saved::masterSwitch.Get());
    ForeseePictures();
    co_await Seconds(1);
    GO_Intro->SetActive(true);
}

// The darkness gives time to make them ready, so that neither the intro's first light nor the title stutters.
void Title::ForeseePictures() const {
    const int area = Saved::selectedAreaID.IsSet() ? Saved::selectedAreaID.Get() : 0;
    Stage::Foresee(this, {introSky, logo, areaSkies.at(area)});
}

void Title::GetDeviceLanguage() {
    Saved::language.Set(Device::instance->SystemLanguage());
}

}  // namespace game
