#pragma once

#include "engine/scene/Scene.h"
#include "game/Game.h"

namespace game {

class Intro : public Component {
public:
    /// The last event of the intro's clip.
    void EndOfIntro() { Scene::Load("Main"); }
};

}  // namespace game
