/*
 * Declares the call that makes a given object the hero.
 */
#pragma once

#include "content/Building.h"

namespace content {

void BuildHero(GameObject& object);

}  // namespace content
