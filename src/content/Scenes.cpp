/*
 * Registers the title and main scenes by name, each with its builder.
 */
#include "content/Scenes.h"

#include "content/MainScene.h"
#include "content/TitleScene.h"
#include "engine/scene/Scene.h"

namespace content {

void RegisterScenes() {
    Scene::Register({kFirstScene, BuildTitleScene});
    Scene::Register({"Main", BuildMainScene});
}

}  // namespace content
