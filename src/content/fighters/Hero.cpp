/*
 * Puts the shared fighter body around the hero's script, gives his hit box its behaviour and
 * registers him with GM.
 */
#include "content/fighters/Hero.h"

#include "content/fighters/FighterBody.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/GM.h"
#include "game/fighters/HitBoxes.h"
#include "game/fighters/MechOrb_LightningBall.h"
#include "game/fighters/Player.h"

namespace content {

void BuildHero(GameObject& object) {
    auto& hero = object.Add<Player>();
    BuildFighterBody(hero, "Player");
    // Must follow BuildFighterBody, which makes the hit box.
    hero.COL_HitBox->Object().Add<HitBoxForPlayer>().SCRT_Player = &hero;

    // He drops in when the title begins.
    object.SetActive(false);
    GM::instance->GO_Player = &object;
}

}  // namespace content
