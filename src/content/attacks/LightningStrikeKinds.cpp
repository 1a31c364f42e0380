#include "content/attacks/AttackKinds.h"
#include "content/attacks/AttackParts.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/attacks/LightningStrikes.h"
#include "game/scenery/OnlyColliderOnOffForAnim.h"
#include "game/scenery/OnlyDeActiveForAnim.h"
#include "game/scenery/OnlyPlaySoundForAnim.h"

namespace content {
namespace {

// The size of the bolt in its pictures, where it stands on the pivot.
constexpr Vec2 kDrawnSize{5, 23};

/// A bolt and its collider, which start at `base` and run in `direction`. `size` is across, then along.
void BuildBolt(LightningStrike& strike, Vec2 base, Vec2 direction, Vec2 size) {
    GameObject& object = strike.Object();
    strike.SCRT_AttackInfo->kindOfWeapon = WeaponFamily::Staff;

    GameObject& bolt = object.AddChild("Bolt", base);
    bolt.SetLocalRotation(direction.Angle() - 90);
    AddSideLooks(strike, bolt, [size](GameObject& look, const SideStyle& side) {
        AddCrackle(look, "bolt/" + side.name).SetLocalScale({size.x / kDrawnSize.x, size.y / kDrawnSize.y});
        AddParticles(look, "bolt-" + side.name, 1);
    });
    bolt.SetActive(false);

    const Rect reach = bolt.LocalMatrix().Bounds(Rect::Around({0, size.y / 2}, size));
    strike.col = &AddTrigger<BoxCollider>(object, reach.Size(), Layers::EnemyAttacks);
    strike.col->offset = reach.Centre();

    auto& colliderSwitch = object.Add<OnlyColliderOnOffForAnim>();
    colliderSwitch.col = strike.col;
    auto& ending = object.Add<OnlyDeActiveForAnim>();
    strike.at = &object.Add<PropertyAnimator>("lightning")
                     .On("ColliderSwtich", [&colliderSwitch](int on) { colliderSwitch.ColliderSwtich(on); })
                     .On("PlaySound", OnlyPlaySoundForAnim::PlaySound)
                     .On("DeActive", [&ending] { ending.DeActive(); });
}

// It falls on the spot where it is put, and warns there: each caster says where that is.
void BuildSkyBolt(GameObject& object) {
    auto& strike = AddAttack<Lightning1>(object);
    BuildBolt(strike, {}, {0, 1}, {5, 22});

    GameObject& warning = object.AddChild("Warning");
    strike.SR_IMG_AttackZone = &AddSprite(warning, Picture("attacks/strike-warning"), SortingLayers::Warnings);
    warning.Add<PropertyAnimator>("strike-warning");
}

void BuildHandBolt(GameObject& object) {
    constexpr Vec2 kSize{4, 30};
    auto& strike = AddAttack<Lightning2>(object);
    BuildBolt(strike, {}, {1, 0}, kSize);

    // The pictures fork toward their foot, and this bolt must fork away from the hand, which shows a smaller splash.
    for (GameObject* look : {strike.GO_HeroLook, strike.GO_EnemyLook}) {
        GameObject& crackle = *look->Find("Crackle");
        crackle.SetLocalPosition({0, kSize.y});
        crackle.SetLocalScale({crackle.LocalScale().x, -crackle.LocalScale().y});
        look->Find("Particles")->SetLocalScale(0.6f);
    }
}

}  // namespace

void DefineLightningStrikes(Pool& pool) {
    pool.Define(Kind::Lightning1, 12, {"Lightning1", BuildSkyBolt});
    pool.Define(Kind::Lightning2, 8, {"Lightning2", BuildHandBolt});
}

}  // namespace content
