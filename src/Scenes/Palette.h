// The game's colours.
#pragma once

#include "Engine/Scene/Color.h"

namespace Palette {

inline constexpr Color c_RedSquad = Color::Hex(0xF2474D);
inline constexpr Color c_GreenSquad = Color::Hex(0x1FB45A);
// Also the glow of a Widgets::Message that sets none.
inline constexpr Color c_BlueSquad = Color::Hex(0x2F8CF4);
inline constexpr Color c_OrangeSquad = Color::Hex(0xFFA01E);
inline constexpr Color c_AddGate = Color::Hex(0x22C7D6);
// The trail in Cannon.cpp writes the same value out for itself, so a change here does not reach
// it.
inline constexpr Color c_MultiplyGate = Color::Hex(0xFFD23F);
inline constexpr Color c_SubtractGate = Color::Hex(0xC22B52);

inline constexpr Color c_Grass = Color::Hex(0x9BD770);
// Lower than c_Grass in every channel, as c_DarkTile is to c_Tile; keep that order when changing
// either pair.
inline constexpr Color c_DarkGrass = Color::Hex(0x8BCB62);
inline constexpr Color c_Tile = Color::Hex(0xF7EBCB);
inline constexpr Color c_DarkTile = Color::Hex(0xEEDDB2);
inline constexpr Color c_Stone = Color::Hex(0xB4B9CE);
inline constexpr Color c_Enemy = Color::Hex(0x7A3FC9);

inline constexpr Color c_Ink = Color::Hex(0x22264A);
inline constexpr Color c_MainButton = Color::Hex(0x4CCB4C);
// Also the glow behind the sign of the ad break.
inline constexpr Color c_AdButton = Color::Hex(0xFFB52E);

}  // namespace Palette
