// The Quintrell Editor — the club the human player manages, its money, the rating, injuries.
#include "editing/managed_team.h"

#include <array>

#include "editing/limits.h"
#include "image/packed_text.h"

namespace quintrell {
namespace {

// The TeamRecord of `team` as entry team − 1 of the team pointer table gives it.
Address TeamPointerTableEntry(const GameImage& image, int team) {
  // Entries are two bytes wide and start with team 1, so team 1 reads at offset 0 and team 66 at
  // offset 130. The caller must have checked the range first: team 0 would make the offset wrap
  // below the table.
  return image.wordOr0(map::kTeamPointerTable + 2 * static_cast<Address>(team - 1));
}

}  // namespace

std::optional<int> ManagedTeam(const GameImage& image) {
  const int team = image.byteOr0(map::kManagedTeam);
  if (team < 1 || team > map::kTeams) return std::nullopt;
  return team;
}

std::optional<ManagedPanel> SetManagedTeam(Game& game, int team) {
  if (team < 1 || team > map::kTeams) return std::nullopt;
  GameImage& image = game.image;
  const Address t = TeamPointerTableEntry(image, team);
  // Byte +0 up to the average gate at +15..+16: everything the copies, the name and the
  // balance come from. A record that does not lie wholly in memory is not taken.
  if (!GameImage::contains(t, team_record::kAverageGate + 2)) return std::nullopt;
  // Both refusals come before this first write, so a refused team leaves the old club and its
  // copies matching each other.
  image.setFixedByte(map::kManagedTeam, static_cast<std::uint8_t>(team));
  image.setFixedByte(map::kManagedDivisionCopy,
                     image.byteOr0(t + team_record::kDivisionAndPosition));
  // The gate is copied byte by byte, which keeps its stored byte order without decoding it.
  image.setFixedByte(map::kManagedAverageGateCopy, image.byteOr0(t + team_record::kAverageGate));
  image.setFixedByte(map::kManagedAverageGateCopy + 1,
                     image.byteOr0(t + team_record::kAverageGate + 1));
  image.setFixedByte(map::kManagedChangeFlag, 0);
  image.setFixedByte(map::kManagedCapacityCopy, image.byteOr0(t + team_record::kCapacity));
  return ManagedPanel{Trim(ProcessTeamName(image, t)), image.tripleOr0(t + team_record::kBalance)};
}

FigureEdit SetManagedBalance(Game& game, std::string_view text) {
  if (text.empty()) return {FigureOutcome::kEmpty, std::nullopt};
  const auto managed = ManagedTeam(game.image);
  if (!managed) return {FigureOutcome::kNoManagedClub, std::nullopt};
  const auto value = ParseWholeNumber(text);
  if (!value) return {FigureOutcome::kNotANumber, std::nullopt};
  // This table is indexed by the team number itself, unlike the pointer table in the image, which
  // SetManagedTeam reads at team − 1.
  const Address at =
      game.tables.teamRecordAddress[static_cast<std::size_t>(*managed)] + team_record::kBalance;
  // Read ahead of the range check because a number out of range, such as 0, still has to report
  // the balance that stays in place.
  const auto stored = game.image.tripleAt(at);
  if (!stored) return {FigureOutcome::kOutsideMemory, std::nullopt};
  if (!limits::kBalance.contains(*value)) return {FigureOutcome::kOutOfRange, *stored};
  if (!game.image.setTriple(at, static_cast<std::uint32_t>(*value))) {
    return {FigureOutcome::kOutsideMemory, std::nullopt};
  }
  return {FigureOutcome::kWritten, *value};
}

FigureEdit SetManagerRating(Game& game, std::string_view text) {
  if (text.empty()) return {FigureOutcome::kEmpty, std::nullopt};
  const auto value = ParseWholeNumber(text);
  if (!value) return {FigureOutcome::kNotANumber, std::nullopt};
  FigureOutcome outcome = FigureOutcome::kOutOfRange;
  if (limits::kRating.contains(*value)) {
    // The largest product, 100 × 655 = 65,500, fits the 16-bit word, so the cast loses nothing
    // once the range check has passed.
    game.image.setFixedWord(map::kManagerRating,
                            static_cast<std::uint16_t>(*value * map::kRatingScale));
    outcome = FigureOutcome::kWritten;
  }
  // Read back from the image on both paths, so a refused number shows the old rating. The division
  // drops any remainder: a written 73 is stored as 47,815 and returns as 73, while a stored 1,000
  // shows as 1.
  return {outcome, game.image.wordOr0(map::kManagerRating) / map::kRatingScale};
}

void ClearInjuries(Game& game) {
  const std::array<std::uint8_t, map::kInjuryTableSize> zeros{};
  game.image.setFixedRange(map::kInjuryTable, std::span(zeros));
}

}  // namespace quintrell
