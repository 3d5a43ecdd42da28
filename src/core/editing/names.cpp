// The Quintrell Editor — club and player names, the player pool that holds them, club colours.
#include "editing/names.h"

#include <algorithm>

#include "editing/record_space.h"
#include "editing/selection.h"
#include "image/packed_text.h"
#include "image/player_pool.h"

namespace quintrell {
namespace {

bool IsTeam(int team) {
  return team >= 1 && team <= map::kTeams;
}

// The cast matters where char is signed: Windows-1252 letters from 0x80 up would otherwise be
// negative and fail the comparison. Digits lie below 'A' and are refused.
bool IsNameCharacter(char c) {
  const auto value = static_cast<unsigned char>(c);
  return value >= 'A' || c == ' ' || c == '\'' || c == '-' || c == '.';
}

}  // namespace

std::optional<std::string> NormaliseName(std::string_view text) {
  // An empty text passes, since all_of is true for no characters, so the callers here test for
  // emptiness themselves.
  if (!std::all_of(text.begin(), text.end(), IsNameCharacter)) return std::nullopt;
  std::string normalised(text);
  for (char& c : normalised) {
    if (c >= 'a' && c <= 'z' && c != 'c') c = static_cast<char>(c - 'a' + 'A');
  }
  return normalised;
}

NameEdit SetClubName(Game& game, int team, std::string_view text) {
  NameEdit edit;
  if (text.empty()) return edit;
  auto normalised = NormaliseName(text);
  if (!normalised) return edit;
  // The box and the Teams menu show the name as the game will read it back, so a "]" typed
  // for the pound sign shows as "£" at once rather than only after the next load.
  edit.normalised = StoredText(normalised->substr(0, team_record::kNameCharacters));
  if (!IsTeam(team)) {
    edit.outcome = NameOutcome::kOutsideMemory;
    return edit;
  }
  const auto index = static_cast<std::size_t>(team);
  const auto bytes = EncodeTeamName(edit.normalised);
  if (!game.image.setRange(game.tables.teamRecordAddress[index] + team_record::kName, bytes)) {
    edit.outcome = NameOutcome::kOutsideMemory;
    return edit;
  }
  // Reached only after the bytes are stored, so a failed write keeps the old caption.
  game.teamCaption[index] = edit.normalised;
  edit.outcome = NameOutcome::kWritten;
  return edit;
}

NameEdit SetPlayerName(Game& game, int team, int slot, std::string_view text) {
  NameEdit edit;
  auto normalised = NormaliseName(text);
  if (!normalised) return edit;
  edit.normalised = normalised->substr(0, player_record::kMaxNameCharacters);
  if (edit.normalised.empty()) return edit;
  const int newLength = PackedLength(static_cast<int>(edit.normalised.size()));

  const auto record =
      slot == kEmptyRowTag ? std::nullopt : SquadPlayer(game.image, game.tables, team, slot);
  if (!record) {
    edit.outcome = NameOutcome::kNotAPlayer;
    return edit;
  }
  switch (ResizePlayerRecord(game.image, game.tables, *record, newLength)) {
    case ResizeOutcome::kResized:
      break;
    case ResizeOutcome::kNoRoom:
      edit.outcome = NameOutcome::kNoRoom;
      return edit;
    case ResizeOutcome::kOutsidePool:
      edit.outcome = NameOutcome::kOutsidePool;
      return edit;
  }
  const auto packed = EncodePlayerName(edit.normalised);
  // The resize has kept the record inside the pool, so the name's bytes lie in memory.
  const bool written = game.image.setRange(
      record->address + 1, std::span(packed).first(static_cast<std::size_t>(newLength)));
  edit.outcome = written ? NameOutcome::kWritten : NameOutcome::kOutsidePool;
  return edit;
}

std::optional<int> CycleClubColour(Game& game, int team) {
  if (!IsTeam(team)) return std::nullopt;
  const Address at =
      game.tables.teamRecordAddress[static_cast<std::size_t>(team)] + team_record::kColour;
  const auto colour = game.image.byteAt(at);
  if (!colour) return std::nullopt;
  const auto ink = static_cast<std::uint8_t>((*colour + 1) & kInkMask);
  if (!game.image.setByte(at, static_cast<std::uint8_t>((*colour & ~kInkMask) | ink))) {
    return std::nullopt;
  }
  return ink;
}

}  // namespace quintrell
