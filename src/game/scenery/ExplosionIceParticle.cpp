/*
 * Gives the particles the rubble pictures and fragment sizes of the area on show each time the
 * object is switched on, and switches it off after 5 seconds, ready for its next use.
 */
#include "game/scenery/ExplosionIceParticle.h"

#include "game/scenery/Area.h"

namespace game {
namespace {

Between<float> FragmentSizeOf(Area area) {
    switch (area) {
        case Area::DragonTomb:
        case Area::PowerCircle: return {0.75f, 3};
        case Area::Highland: return {0.4f, 2};
        case Area::Laboratory: return {2.5f, 6};
        case Area::MechDump: return {0.9f, 2.2f};
        default: return {0.1f, 2};
    }
}

}  // namespace

Routine ExplosionIceParticle::IE_Show() {
    ps->pictures = StonesOf(ShownArea()).rubble;
    ps->startSize = FragmentSizeOf(ShownArea());
    co_await Seconds(5);
    Object().SetActive(false);
}

}  // namespace game
