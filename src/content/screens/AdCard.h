#pragma once

#include "content/Building.h"

namespace content {

/// The ads and their card, over every screen. They outlive the scenes, so they are made once.
void BuildAds();

}  // namespace content
