#include "content/fighters/Hero.h"

#include "content/attacks/AttackParts.h"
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
    hero.COL_HitBox->Object().Add<HitBoxForPlayer>().SCRT_Player = &hero;

    // He drops in when the title begins.
    object.SetActive(false);
    GM::instance->GO_Player = &object;
}

void BuildLightningBallOrb(GameObject& object) {
    auto& orb = object.Add<MechOrb_LightningBall>();
    orb.SCRT_CircleElectricAttackInfo = &object.Add<AttackInfo>();
    orb.rb = &object.Add<Rigidbody>(BodyDefinition{.gravityScale = 0, .angularDrag = 0});
    AddSolid<CircleCollider>(object, 1.2f);
    AddParticles(object, "wake-hero");

    GameObject& picture = object.AddChild("Picture");
    orb.TF_IMG_FlyingRobot = &picture;
    orb.SR_IMG_FlyingRobot = &AddSprite(picture, Picture("attacks/orb/idle"), SortingLayers::Shots, 2);
    // Turned back into the orb, since the shot leaves against its facing.
    GameObject& muzzle = picture.AddChild("Muzzle", {2.2f, 0});
    muzzle.SetLocalRotation(180);
    orb.TF_ShootingAngle = &muzzle;

    orb.IMG_AttackRange = AddPicture(object, "Range", "orb/circle-zone", -1).Get<SpriteRenderer>();
    orb.IMG_AttackRange->SetEnabled(false);
    orb.SR_CircleAttackZone = AddPicture(object, "Warning", "orb/circle-zone", -1).Get<SpriteRenderer>();
    orb.SR_CircleAttackZone->color.a = 0;
    orb.PS_ElectricCircle = AddParticles(object, "orb-circle", 3).Get<ParticleSystem>();

    object.SetActive(false);
    Player::instance->SCRT_MechOrb_LightningBall = &orb;
}

}  // namespace content
