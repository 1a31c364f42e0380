#include "game/core/Title.h"

#include "engine/system/Device.h"
#include "game/core/Audio.h"
#include "game/core/Saved.h"

namespace game {

Routine Title::IE_Start() {
    GetDeviceLanguage();
    Audio::MasterSwitch(Saved::masterSwitch.Get());
    co_await Seconds(1);
    GO_Intro->SetActive(true);
}

void Title::GetDeviceLanguage() {
    Saved::language.Set(Device::instance->SystemLanguage());
}

}  // namespace game
