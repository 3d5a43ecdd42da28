// The Quintrell Editor — tables derived from the team pointer table at every load.
#pragma once

#include <array>

#include "image/game_image.h"

namespace quintrell {

/// TeamRecordAddress and SquadTableAddress, indexed by team number 1..66 (index 0 unused).
/// The values are copied from the image without judgement; a garbage pointer is kept as it is
/// and its record simply reads as zeros (see GameImage).
struct EditorTables {
  std::array<Address, map::kTeams + 1> teamRecordAddress{};
  std::array<Address, map::kTeams + 1> squadTableAddress{};
  friend bool operator==(const EditorTables&, const EditorTables&) = default;
};

/// Fills both tables from the 66 entries of the team pointer table at 0x626C.
[[nodiscard]] EditorTables BuildEditorTables(const GameImage& image);

}  // namespace quintrell
