/*
 * Names the animator's states as strings and gathers them into lists. The constructor of
 * FighterAnimator walks kAllStates to register each state with its clip and the index of the state
 * that follows it. Those indices are positions in kAllStates, so the list's order and the order of
 * registration have to stay the same.
 */
#pragma once

#include <array>
#include <string_view>

/// The states of every fighter's animator.
namespace game::Kolvarin {

using State = std::string_view;

// Read qualified, as Kolvarin::Idle, the states are named as the enumerators they stand for.
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr State Idle = "Kolvarin_Idle";
// A new state needs an entry in kAllStates as well as its constant here: without one the
// animator's constructor doesn't register it, and looking it up as a following state would give
// the index one past the end.
inline constexpr State Run = "Kolvarin_Run";
inline constexpr State Dash = "Kolvarin_Dash";
inline constexpr State FrontPunchR = "Kolvarin_FrontPunchR";
inline constexpr State FrontPunchL = "Kolvarin_FrontPunchL";
inline constexpr State FrontKickR = "Kolvarin_FrontKickR";
inline constexpr State FrontKickL = "Kolvarin_FrontKickL";
inline constexpr State WeaponAttackFirst = "Kolvarin_WeaponAttackFirst";
inline constexpr State WeaponAttackSecond = "Kolvarin_WeaponAttackSecond";
inline constexpr State SwipeAttack = "Kolvarin_SwipeAttack";
inline constexpr State Damaged = "Kolvarin_Damaged";
inline constexpr State Landing = "Kolvarin_Landing";
// The one state that the animator's constructor doesn't send on to Idle: it is followed by
// JumpingLoop.
inline constexpr State Jumping = "Kolvarin_Jumping";
// Its own follower is Idle, as the constructor makes an exception for Jumping alone.
inline constexpr State JumpingLoop = "Kolvarin_JumpingLoop";
inline constexpr State Throwing = "Kolvarin_Throwing";
inline constexpr State Guard = "Kolvarin_Guard";
inline constexpr State SpecialMotionZero = "Kolvarin_SpecialMotionZero";
inline constexpr State SpecialMotionOne = "Kolvarin_SpecialMotionOne";
inline constexpr State SpecialMotionTwo = "Kolvarin_SpecialMotionTwo";
inline constexpr State SpecialMotionThree = "Kolvarin_SpecialMotionThree";
// NOLINTEND(readability-identifier-naming)

inline constexpr std::array attack_NormalList{FrontPunchR, FrontPunchL, FrontKickR, FrontKickL};
// The length is deduced from the entries, so adding an attack changes the array's type; code that
// takes the list should read its size rather than assume two.
inline constexpr std::array weaponAttack_NormalList{WeaponAttackFirst, WeaponAttackSecond};

/// Idle comes first: it is the default state.
inline constexpr std::array kAllStates{Idle,
                                       Run,
                                       Dash,
                                       FrontPunchR,
                                       FrontPunchL,
                                       FrontKickR,
                                       FrontKickL,
                                       WeaponAttackFirst,
                                       WeaponAttackSecond,
                                       SwipeAttack,
                                       Damaged,
                                       Landing,
                                       Jumping,
                                       JumpingLoop,
                                       Throwing,
                                       Guard,
                                       SpecialMotionZero,
                                       SpecialMotionOne,
                                       SpecialMotionTwo,
                                       SpecialMotionThree};

}  // namespace game::Kolvarin
