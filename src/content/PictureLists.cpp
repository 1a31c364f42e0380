/*
 * Fills the picture lists of the Sprites catalogue. Lists read from a folder go through AtLeast,
 * which refuses a short one, while lists whose pictures have fixed roles are written out by name.
 * A picture's place in its list is its meaning to the code that indexes it, so pictures may be
 * replaced but not reordered.
 */
#include "content/PictureLists.h"

#include <fmt/core.h>

#include "content/scenery/AreaLooks.h"

namespace content {

Sprites::List AtLeast(std::size_t count, std::string_view folder) {
    const Sprites::List list = Pictures(folder);
    // Only a shortage is an error: where 4 are needed, a folder of 3 throws and a folder of 5 is
    // returned whole.
    if (list.size() < count)
        throw AssetError(fmt::format("art/{}: has {} pictures, and needs {}", folder, list.size(), count));
    return list;
}

void FillPictureLists(Sprites& sprites) {
    sprites.weaponSpriteList = AtLeast(kWeaponCount, "gear/weapons");
    sprites.helmSpriteList = AtLeast(kHelmCount, "gear/helms");
    sprites.bracersSpriteList = AtLeast(kBracersCount, "gear/bracers");
    sprites.bootsSpriteList = AtLeast(kBootsCount, "gear/boots");
    sprites.armorSpriteList = AtLeast(4, "gear/shields");
    sprites.enemyHelmSpriteList = AtLeast(6, "gear/enemy-helms");
    FillSceneryLists(sprites);
    sprites.gemSpriteList = AtLeast(4, "gems");
    sprites.groundCrackSpriteList = AtLeast(4, "effects/cracks");
    sprites.beadItemList = AtLeast(4, "attacks/beads");
    // These pairs go from the resting state at 0 to the firing one at 1.
    sprites.shootingMachine01.pictures = {Picture("attacks/turret/idle"), Picture("attacks/turret/firing")};
    sprites.blasterList.pictures = {Picture("attacks/orb/blaster-idle"), Picture("attacks/orb/blaster-firing")};
    sprites.flyingLightningBallRobotList.pictures = {Picture("attacks/orb/idle"), Picture("attacks/orb/firing")};
    sprites.questSpriteList = AtLeast(kQuestKindCount, "ui/quests");
    sprites.weaponThrowingSpearList.pictures = {Picture("bosses/helm/spear"), Picture("bosses/helm/spear-stuck")};
    sprites.plasmaPulseRifleList = AtLeast(2, "bosses/plasma/rifle");
    sprites.singleSpriteList.pictures = {Picture("gear/grenade")};
    sprites.switchONOFFList.pictures = {Picture("ui/switch/00-on"), Picture("ui/switch/01-off")};
    // The order is fixed by hand, as these come from several folders: play is 0, lock is 1, and
    // the cloak is 6.
    sprites.etcSpriteList.pictures = {Picture("ui/icons/play"),       Picture("ui/icons/lock"),
                                      Picture("fighter/warning-box"), Picture("fighter/warning-circle"),
                                      Picture("attacks/trap/idle"),   Picture("attacks/trap/armed"),
                                      Picture("gear/cloak")};
}

}  // namespace content
