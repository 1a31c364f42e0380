/*
 * Enters a renderer in the stage's list when it is enabled and takes it out when disabled, so the
 * stage must exist at both moments.
 */
#include "engine/draw/Renderer.h"

#include "engine/draw/Stage.h"

namespace engine {

void Renderer::OnEnable() {
    Stage::instance->renderers_.Add(*this);
}

void Renderer::OnDisable() {
    Stage::instance->renderers_.Remove(*this);
}

}  // namespace engine
