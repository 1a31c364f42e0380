#pragma once

#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// Makes its object jump in size whenever a label's text changes, and hides it while there is no text.
class PopOnChange : public Component {
public:
    PopOnChange(const Label& label, float scale) : label_(label), scale_(scale) {}

    void LateUpdate() override;

private:
    const Label& label_;
    float scale_;
    std::string shown_;
    /// From 1 at the change down to 0.
    float pop_ = 0;
};

}  // namespace game
