#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace platform {

/// A line of news over the top of the view, whatever scene is showing. It takes no touches and fades by itself.
class NoticeBanner : public engine::Component {
public:
    /// Adds a hidden banner that outlives scene loads.
    static NoticeBanner& Make();

    void Show(std::string text);

private:
    engine::Routine IE_Show();

    engine::Label* TXT_Notice = nullptr;
    engine::RoutineHandle CO_Show;
};

}  // namespace platform
