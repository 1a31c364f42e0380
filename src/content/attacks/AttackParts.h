#pragma once

// The pieces that the templates of attacks are made of.

#include <string>

#include "content/Building.h"
#include "game/attacks/Attack.h"
#include "game/attacks/Bomb.h"

namespace content {

/// Gives the object an attack script and its record.
template <class Script>
Script& AddAttack(GameObject& object, Tag tag = Tags::None) {
    object.tag = tag;
    auto& attack = object.Add<Script>();
    attack.SCRT_AttackInfo = &object.Add<AttackInfo>();
    return attack;
}

/// An attack with a weightless body and a round trigger. Many change their layer and tag when they are spawned.
template <class Script>
Script& AddShot(GameObject& object, float radius, Layer layer, Tag tag = Tags::None) {
    auto& shot = AddAttack<Script>(object, tag);
    shot.rb = &object.Add<Rigidbody>(BodyDefinition{.gravityScale = 0});
    AddTrigger<CircleCollider>(object, radius, layer);
    return shot;
}

/// Gives a bomb its bouncing body, its shadow and the circle of its reach. Its picture is the caller's to add.
void AddBombBody(Bomb& bomb, float radius);

/// What tells one side's attacks from the other's: the enemies' are red, and the hero's are not.
struct SideStyle {
    /// In the names of its pictures and effects.
    std::string name;
    std::string lightningTrail;
    std::string arrowTrail;
};

/// Gives an attack a look for each side, under `parent`.
void AddSideLooks(Attack& attack, GameObject& parent, const std::function<void(GameObject&, const SideStyle&)>& build);

// Each of these adds a child that is drawn among the shots, and returns it. The names are under attacks/.

GameObject& AddPicture(GameObject& parent, const std::string& childName, const std::string& picture, int order = 0);
/// Lightning, which jumps between the pictures of a folder.
GameObject& AddCrackle(GameObject& parent, const std::string& folder);
GameObject& AddTrail(GameObject& parent, const std::string& ribbon, float width, float seconds);
GameObject& AddParticles(GameObject& parent, const std::string& effect, int order = -1);

}  // namespace content
