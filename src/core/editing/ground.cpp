// The Quintrell Editor — a club's ground capacity, average gate and balance.
//
// Each edit writes only its own field of the TeamRecord, and only when the field's bytes lie in
// memory: a club whose record pointer is damaged keeps its bytes as they are.
#include "editing/ground.h"

#include "editing/limits.h"

namespace quintrell {

namespace {

// The address of a field of the club's TeamRecord; 0 (outside memory) for a team outside 1..66.
Address FieldOf(const Game& game, int team, Address offset) {
  if (team < 1 || team > map::kTeams) return 0;
  return game.tables.teamRecordAddress[static_cast<std::size_t>(team)] + offset;
}

// A typed figure of `width` bytes at `address`: a whole number in `range` is written; the box
// then shows the stored value.
FigureEdit StoreFigure(Address address, std::size_t width, ValueRange range, std::string_view text,
                       auto read, auto write) {
  if (text.empty()) return {FigureOutcome::kEmpty, std::nullopt};
  const auto value = ParseWholeNumber(text);
  if (!value) return {FigureOutcome::kNotANumber, std::nullopt};
  if (!GameImage::contains(address, width)) return {FigureOutcome::kOutsideMemory, std::nullopt};
  FigureOutcome outcome = FigureOutcome::kOutOfRange;
  if (range.contains(*value)) {
    if (!write(*value)) return {FigureOutcome::kOutsideMemory, std::nullopt};
    outcome = FigureOutcome::kWritten;
  }
  return {outcome, read()};
}

}  // namespace

std::uint32_t ClubBalance(const Game& game, int team) {
  return game.image.tripleOr0(FieldOf(game, team, team_record::kBalance));
}

std::optional<int> SetGroundCapacity(Game& game, int team, int position) {
  if (!limits::kGroundCapacity.contains(position)) return std::nullopt;
  const Address address = FieldOf(game, team, team_record::kCapacity);
  if (!game.image.setByte(address, static_cast<std::uint8_t>(position))) return std::nullopt;
  return game.image.byteOr0(address);
}

FigureEdit SetAverageGate(Game& game, int team, std::string_view text) {
  const Address address = FieldOf(game, team, team_record::kAverageGate);
  return StoreFigure(
      address, 2, limits::kAverageGate, text,
      [&] { return std::int64_t{game.image.wordOr0(address)}; },
      [&](std::int64_t v) { return game.image.setWord(address, static_cast<std::uint16_t>(v)); });
}

FigureEdit SetBalance(Game& game, int team, std::string_view text) {
  const Address address = FieldOf(game, team, team_record::kBalance);
  return StoreFigure(
      address, 3, limits::kBalance, text,
      [&] { return std::int64_t{game.image.tripleOr0(address)}; },
      [&](std::int64_t v) { return game.image.setTriple(address, static_cast<std::uint32_t>(v)); });
}

}  // namespace quintrell
