// The Quintrell Editor — club and player names, the player pool that holds them, club colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game.h"

namespace quintrell {

/// The most characters the club-name box and a player-name box hold (their MaxLength): as many
/// as a club's or a player's name keeps.
inline constexpr int kClubNameBoxCharacters = team_record::kNameCharacters;
inline constexpr int kPlayerNameBoxCharacters = player_record::kMaxNameCharacters;
/// The ink of a club's colour byte (TeamRecord + 26), which the colour swatch shows and cycles.
inline constexpr std::uint8_t kInkMask = 0x07;

/// The character rule shared by club and player names. nullopt (rejected) when a character is
/// neither of value 65 ("A") or more nor one of space, "'", "-" and "."; otherwise the text with
/// "a".."z" turned into upper case, except the lower-case "c", which stays (it has a code of its
/// own, as in McDONALD). Texts are Windows-1252.
[[nodiscard]] std::optional<std::string> NormaliseName(std::string_view text);

/// How a name edit ended.
enum class NameOutcome {
  kWritten,        // the name is in the image
  kIgnored,        // the text was empty or rejected: the image keeps the old name
  kNotAPlayer,     // the row shows no player (slot 999, an empty or unusable squad slot): the box
                   // is emptied, nothing is written
  kNoRoom,         // the longer name needs more bytes than the pool has free: nothing written
  kOutsidePool,    // the record, or a record above it, does not lie wholly inside the player
                   // pool (a damaged snapshot), so its length cannot change without moving bytes
                   // that are not the pool's: nothing written. A rename that keeps the length is
                   // still written in place.
  kOutsideMemory,  // the club's TeamRecord lies outside memory: nothing written
};

struct NameEdit {
  NameOutcome outcome = NameOutcome::kIgnored;
  /// The normalised text (club names: up to 16 characters, as StoredText reads them back;
  /// player names: the first 12), whenever the text passed NormaliseName.
  std::string normalised;
};

/// The club-name box's change (Refreshing not set): an empty or rejected text is ignored;
/// otherwise the normalised text is packed into the 10 bytes at TeamRecordAddress + 1..+10 and
/// becomes the club's caption in game.teamCaption (untrimmed, and as StoredText reads it back,
/// so "]" shows as "£"), which the Teams menu, the team view and the transfer list show. Characters
/// after the 16th are ignored. kOutsideMemory, with nothing written and the caption kept, when the
/// ten name bytes do not lie in memory or there is no team `team`.
NameEdit SetClubName(Game& game, int team, std::string_view text);

/// A player-name box's change (Refreshing not set) for squad slot `slot` of `team` (`slot` is
/// the box's Tag, 999 for a row without a player). The first 12 normalised characters are
/// packed into the record; when the packed length changes, every record above it in the pool
/// moves by the difference and every squad pointer of all 66 clubs that addressed a moved
/// record follows. A shrink sets the bytes it frees at the top of the pool to 0. The room for a
/// growth is judged from the pool as the squads stand at the call (PoolLastUsed is recomputed).
///
/// Damaged snapshots: a squad pointer whose record does not lie wholly inside memory is no
/// player (kNotAPlayer). A record whose last byte lies past the pool's end (0x97AD) keeps its
/// length (kOutsidePool for a longer or shorter name). A growth also needs the edited record's
/// own end to leave the room. Only pointers that lie above the edited record and at most at the
/// pool's end are moved, so a pointer that leads outside the pool never follows bytes that did
/// not move; a pointer is moved once even when two clubs share a squad table.
NameEdit SetPlayerName(Game& game, int team, int slot, std::string_view text);

/// Advances the ink (bits 0-2 of TeamRecord + 26) by one, 7 wrapping to 0; bits 3-7 keep their
/// values. Returns the new ink 0..7, or nullopt when the TeamRecord lies outside memory
/// (nothing written).
std::optional<int> CycleClubColour(Game& game, int team);

}  // namespace quintrell
