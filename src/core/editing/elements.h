// The Quintrell Editor — the wage and valuation elements of a division.
#pragma once

#include <cstdint>
#include <optional>

#include "game.h"

namespace quintrell {

/// The wage arrows of element k (0..3) of `division` (1..3) reached `position`: the byte
/// WageElements[d][k] := position, then the element copies are refreshed from the image.
/// Returns the stored byte. The window's arrows are bounded by the stored neighbours, so they
/// keep the elements in order; a position outside 1..255 is refused (nullopt, nothing written)
/// so that no click can store a value outside the editor's range, whatever a damaged table made
/// the bounds.
std::optional<int> SetWageElement(Game& game, int division, int k, int position);

/// The valuation arrows of element k reached `position`: 5 × position is stored as the 16-bit
/// ValuationElements[d][k], then the copies are refreshed. Returns the stored value. A position
/// outside 1..500 is refused (nullopt), so no click stores a value outside 5..2500.
std::optional<int> SetValuationElement(Game& game, int division, int k, int position);

}  // namespace quintrell
