// The Quintrell Editor — the numbers of the window's controls that the core's results use.
#pragma once

#include "image/memory_map.h"

namespace quintrell::numbers {

/// The first number of each family of like controls; a squad row r or an element i adds to it.
inline constexpr int kRows = map::kSquadSlots;
inline constexpr int kNameBox = 2;       // Edit2..Edit19
inline constexpr int kPositionBox = 22;  // Edit22..Edit39
inline constexpr int kWageBox = 40;      // Edit40..Edit57
inline constexpr int kStrengthBox = 65;  // Edit65..Edit82
inline constexpr int kLevelArrows = 22;  // UpDown22..UpDown39
inline constexpr int kElements = map::kElementsPerDivision;
inline constexpr int kWageElementBox = 58;       // Edit58..Edit61
inline constexpr int kValuationElementBox = 84;  // Edit84..Edit87
inline constexpr int kWageArrows = 40;           // UpDown40..UpDown43
inline constexpr int kValuationArrows = 2;       // UpDown2..UpDown5
inline constexpr int kCountLabel = 7;            // Label7..Label10

/// The boxes of one club's figures and of the managed club's panel.
inline constexpr int kGroundBox = 20;          // Edit20, beside UpDown20
inline constexpr int kGateBox = 21;            // Edit21
inline constexpr int kManagedNameBox = 62;     // Edit62, beside UpDown44
inline constexpr int kManagedBalanceBox = 63;  // Edit63
inline constexpr int kRatingBox = 64;          // Edit64
inline constexpr int kBalanceBox = 83;         // Edit83

/// The highest number of each kind of control.
inline constexpr int kLastEdit = 87;
inline constexpr int kLastUpDown = 44;
inline constexpr int kLastLabel = 18;
inline constexpr int kLastButton = 5;

/// The name boxes' Tag for a row without a player.
inline constexpr int kEmptyRowTag = 999;

}  // namespace quintrell::numbers
