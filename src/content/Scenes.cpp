#include "content/Scenes.h"

#include "content/MainScene.h"
#include "engine/scene/Scene.h"

namespace content {

void RegisterScenes() {
    Scene::Register({"Main", BuildMainScene});
}

}  // namespace content
