// The Quintrell Editor — a player's position and strength.
#include "editing/attributes.h"

#include <algorithm>

#include "editing/limits.h"
#include "image/player_pool.h"

namespace quintrell {

namespace {

// The status bits that a typed position keeps: bits 6..4 (reserve and the two uninterpreted
// bits). Bit 7, injured, is cleared.
constexpr std::uint8_t kKeptStatusBits = 0x70;

// The typed value of a box for the player in (team, slot), through the checks every player box
// makes in order: a player in the row, a non-empty text, a whole number. On success `value` and
// `record` are set and the result is nullopt; otherwise the result says why nothing is written.
struct TypedValue {
  std::optional<FigureOutcome> refusal;
  PlayerRecord record;
  std::int64_t value = 0;
};

TypedValue ReadTypedValue(const Game& game, int team, int slot, std::string_view text) {
  const auto record = SquadPlayer(game.image, game.tables, team, slot);
  if (!record) return {FigureOutcome::kNoPlayer, {}, 0};
  if (text.empty()) return {FigureOutcome::kEmpty, *record, 0};
  const auto value = ParseWholeNumber(text);
  if (!value) return {FigureOutcome::kNotANumber, *record, 0};
  return {std::nullopt, *record, *value};
}

// Writes one field of the record when `value` lies in `range`; the box then shows the
// stored field (through `shown`, which picks what of the byte the box shows).
FigureEdit StoreField(Game& game, int team, int slot, std::string_view text, Address field,
                      ValueRange range, auto toByte, auto shown) {
  const TypedValue typed = ReadTypedValue(game, team, slot, text);
  if (typed.refusal) return {*typed.refusal, std::nullopt};
  const Address address = typed.record.fieldAddress(field);
  FigureOutcome outcome = FigureOutcome::kOutOfRange;
  if (range.contains(typed.value)) {
    const auto stored = game.image.byteOr0(address);
    if (!game.image.setByte(address, toByte(stored, static_cast<std::uint8_t>(typed.value)))) {
      return {FigureOutcome::kOutsideMemory, std::nullopt};
    }
    outcome = FigureOutcome::kWritten;
  }
  return {outcome, shown(game.image.byteOr0(address))};
}

}  // namespace

FigureEdit SetPlayerPosition(Game& game, int team, int slot, std::string_view text) {
  return StoreField(
      game, team, slot, text, player_record::kStatus, limits::kPosition,
      [](std::uint8_t status, std::uint8_t v) {
        return static_cast<std::uint8_t>((status & kKeptStatusBits) | v);
      },
      [](std::uint8_t status) { return std::int64_t{status & player_record::kPositionMask}; });
}

FigureEdit SetPlayerStrength(Game& game, int team, int slot, std::string_view text) {
  return StoreField(
      game, team, slot, text, player_record::kStrength, limits::kStrength,
      [](std::uint8_t, std::uint8_t v) { return v; },
      [](std::uint8_t strength) { return std::int64_t{strength}; });
}

std::optional<StrengthLevels> StepPlayerStrength(Game& game, int team, int slot,
                                                 StepDirection direction) {
  const auto record = SquadPlayer(game.image, game.tables, team, slot);
  if (!record) return std::nullopt;
  const Address address = record->fieldAddress(player_record::kStrength);
  StrengthLevels levels = LevelsOf(game.image.byteOr0(address));
  // min_element and max_element both return the first of equal levels, in the order L1..L4.
  if (direction == StepDirection::kUp) {
    const auto lowest = std::min_element(levels.begin(), levels.end());
    if (*lowest < limits::kLevel.last) ++*lowest;
  } else {
    const auto highest = std::max_element(levels.begin(), levels.end());
    if (*highest > limits::kLevel.first) --*highest;
  }
  if (!game.image.setByte(address, StrengthOf(levels))) return std::nullopt;
  return levels;
}

std::uint8_t StrengthOf(const StrengthLevels& levels) {
  return static_cast<std::uint8_t>(((levels[0] & 3) << 6) | ((levels[1] & 3) << 4) |
                                   ((levels[2] & 3) << 2) | (levels[3] & 3));
}

}  // namespace quintrell
