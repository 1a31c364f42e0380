#pragma once

#include "content/Building.h"

namespace content {

/// The game's services, before the screens that use them.
void BuildServices(GameObject& canvas);

/// What the services show: the leaderboard, the achievements, the rating prompt and the word that the link is on
/// the clipboard. Built after the panels, so that they stand over them.
void BuildServiceScreens(GameObject& canvas);

/// The leaderboard's and the achievements' buttons.
void AddServiceButtons(GameObject& page, Vec2 centre);

/// Hidden when there is no link to share.
void AddShareButton(GameObject& panel, Vec2 centre);

}  // namespace content
