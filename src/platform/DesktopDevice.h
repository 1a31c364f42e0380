#pragma once

#include <string_view>

#include "engine/system/Device.h"

namespace platform {

/// The English name of a locale's language: "ko_KR.UTF-8" is "Korean". Those it does not know are "English".
std::string LanguageOfLocale(std::string_view locale);

class DesktopDevice : public engine::Device {
public:
    std::string SystemLanguage() const override;
    std::int64_t SecondsSince1970() const override;
    std::string UniqueId() const override;
    void KeepDisplayAwake() override;
    void Quit() override { quitting_ = true; }
    void CopyText(const std::string& text) override;
    bool OpenLink(const std::string& link) override;

    bool Quitting() const { return quitting_; }

private:
    bool quitting_ = false;
};

}  // namespace platform
