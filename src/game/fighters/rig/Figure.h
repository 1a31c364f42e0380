#pragma once

#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"
#include "game/fighters/rig/FighterAnimator.h"

namespace game {

/// The order of what is drawn within one fighter.
namespace FigureOrder {
inline constexpr int kTrail = -30;
inline constexpr int kCloak = -20;
inline constexpr int kBody = 0;
inline constexpr int kHelm = 2;
inline constexpr int kWeapon = 10;
inline constexpr int kNearArm = 20;
inline constexpr int kSwing = 30;
inline constexpr int kHelmOverBow = 1000;
}  // namespace FigureOrder

/// A piece of armour on a figure. With no picture nothing is worn.
struct WornPiece {
    const Sprite* sprite = nullptr;
    Color color;
    /// Only a helm heeds this: above the near arm's order, it is drawn over the weapon.
    int sortingOrder = FigureOrder::kHelm;
};

/// Draws a fighter's body and armour around the joints of his animator, in the renderer's colour.
class Figure : public Renderer {
public:
    const FighterAnimator* at = nullptr;
    Color eyeColor;
    /// Thickens the limbs and the torso.
    float bulk = 1;
    /// The hero's ivory keyline and gold halo, by which he is found in a crowd.
    bool outlined = false;
    WornPiece helm;
    WornPiece bracers;
    WornPiece boots;

    void Draw(Painter& painter) const override;
    /// What lies over the weapon.
    void DrawFront(Painter& painter) const;

private:
    struct Pictures {
        const Sprite* torso = Picture("fighter/torso");
        const Sprite* neck = Picture("fighter/neck");
        const Sprite* head = Picture("fighter/head");
        const Sprite* eye = Picture("fighter/eye");
        const Sprite* upperArm = Picture("fighter/upper-arm");
        const Sprite* forearm = Picture("fighter/forearm");
        const Sprite* thigh = Picture("fighter/thigh");
        const Sprite* shin = Picture("fighter/shin");
        const Sprite* foot = Picture("fighter/foot");
        const Sprite* halo = Picture("fighter/halo");
    };

    class Brush;

    Pictures pictures_;
};

/// The second half of a figure, so that a held weapon can be drawn between the two.
class FigureFront : public Renderer {
public:
    const Figure* figure = nullptr;

    void Draw(Painter& painter) const override { figure->DrawFront(painter); }
};

}  // namespace game
