// The Quintrell Editor — the wage and valuation elements of a division.
#include "editing/elements.h"

#include "editing/limits.h"

namespace quintrell {

namespace {

bool IsElement(int division, int k) {
  return division >= 1 && division <= map::kDivisions && k >= 0 && k < map::kElementsPerDivision;
}

// Element k of division d is entry 4(d − 1) + k of a table.
Address EntryOf(int division, int k) {
  // With four elements to a division, element 1 of division 2 is entry 5.
  return static_cast<Address>(map::kElementsPerDivision * (division - 1) + k);
}

}  // namespace

std::optional<int> SetWageElement(Game& game, int division, int k, int position) {
  if (!IsElement(division, k) || !limits::kWageArrows.contains(position)) {
    return std::nullopt;
  }
  const Address address = map::kWageElements + EntryOf(division, k);
  if (!game.image.setByte(address, static_cast<std::uint8_t>(position))) return std::nullopt;
  game.copies = RefreshElementCopies(game.image);
  return game.image.byteOr0(address);
}

std::optional<int> SetValuationElement(Game& game, int division, int k, int position) {
  if (!IsElement(division, k) || !limits::kValuationArrows.contains(position)) {
    return std::nullopt;
  }
  const Address address = map::kValuationElements + 2 * EntryOf(division, k);
  if (!game.image.setWord(address, static_cast<std::uint16_t>(limits::kValuationStep * position))) {
    return std::nullopt;
  }
  game.copies = RefreshElementCopies(game.image);
  return game.image.wordOr0(address);
}

}  // namespace quintrell
