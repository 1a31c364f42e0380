/*
 * Copies the game's name and link to the clipboard, then shows a notice for a moment; the store
 * page opens through the device instead.
 */
#include "game/services/SharingGame.h"

#include "engine/system/Device.h"
#include "game/screens/LanguageData.h"

namespace game {
namespace {

constexpr float kNoticeSeconds = 2.5f;

Routine ShowNotice(GameObject& notice) {
    notice.SetActive(true);
    co_await RealSeconds(kNoticeSeconds);
    notice.SetActive(false);
}

}  // namespace

void SharingGame::Start() {
    GO_ShareButton->SetActive(!url.empty());
    GO_Notice->SetActive(false);
}

void SharingGame::Share() {
    StartRoutine(IE_Share());
}

Routine SharingGame::IE_Share() {
    const std::string subject(LanguageData::TXT("Kolvarin The Zorrin"));
    co_await EndOfFrame;
    Device::instance->CopyText(subject + "\n" + url);
    // Restarted through its handle, so that a second share within the 2.5 seconds is not cut short
    // by the first one's hiding.
    RestartRoutine(CO_Notice, ShowNotice(*GO_Notice));
}

void SharingGame::OpenTheGoogleMarket() {
    if (!storeLink.empty()) Device::instance->OpenLink(storeLink);
}

}  // namespace game
