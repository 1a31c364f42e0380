#pragma once

#include <map>

#include "game/fighters/rig/FighterClip.h"

namespace game {

/// Every clip of the fighters, read from assets/clips/fighters. A clip says itself which lists it stands in.
class AnimClips : public Component, public Singleton<AnimClips> {
public:
    class List {
    public:
        List(const AnimClips& owner, std::string_view name) : owner_(owner), name_(name) {}

        /// An index that no clip has claimed is an `AssetError`.
        const FighterClip& operator[](int index) const { return owner_.InSlot(name_, index); }

    private:
        const AnimClips& owner_;
        std::string_view name_;
    };

    AnimClips();

    const List idle{*this, "idle"};
    const List run{*this, "run"};
    const List weaponAttackFirst{*this, "weaponAttackFirst"};
    const List weaponAttackSecond{*this, "weaponAttackSecond"};
    const List throwing{*this, "throwing"};
    const List specialAttack{*this, "specialAttack"};
    const List motionOfEnemy{*this, "motionOfEnemy"};
    const List guard{*this, "guard"};
    const List landing{*this, "landing"};
    const List jumping{*this, "jumping"};
    const List jumpingLoop{*this, "jumpingLoop"};
    const List punchAndKick{*this, "punchAndKick"};

    /// What a state plays until a fighter gives it another clip.
    const FighterClip& BaseClip(std::string_view state) const;
    /// The clip that one fighter alone plays in a state, if he has one. Its slot reads like "Enemy100.Idle".
    const FighterClip* OwnClip(std::string_view fighter, std::string_view state) const;

private:
    const FighterClip& InSlot(std::string_view list, int index) const;
    const FighterClip& InSlot(std::string_view slot) const;

    std::map<std::string, FighterClip, std::less<>> bySlot_;
};

}  // namespace game
