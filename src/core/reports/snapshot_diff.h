// The Quintrell Editor — what differs between two loaded games, in the game's terms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/repairs.h"
#include "game.h"

namespace quintrell {

/// A number of the game before and after. `field` names it as the `dump` output does
/// ("balance", "average_gate", "manager_rating", ...).
struct ValueChange {
  const char* field = "";
  std::int64_t before = 0;
  std::int64_t after = 0;
  friend bool operator==(const ValueChange&, const ValueChange&) = default;
};

/// A packed text whose bytes differ, decoded (Windows-1252, untrimmed). Both decoded texts may
/// be equal when only bits that the decoder skips differ.
struct TextChange {
  std::string before;
  std::string after;
  friend bool operator==(const TextChange&, const TextChange&) = default;
};

enum class SquadChangeKind { kAdded, kRemoved, kChanged };

/// One squad slot of a club whose player differs. When the slot holds the same player in both
/// games (PlayerMatch) his changes are listed; otherwise the old player was removed and another
/// added.
struct SquadChange {
  int slot = 0;
  SquadChangeKind kind = SquadChangeKind::kChanged;
  /// The trimmed name: the added player's, otherwise the player's name before.
  std::string name;
  /// kChanged: the name's bytes (its length byte included) differ.
  std::optional<TextChange> renamed;
  /// kChanged: "position" (bits 3-0 of the status byte), "status_bits" (bits 5-4), "reserve",
  /// "injured" (0 or 1), "games", "goals", "strength".
  std::vector<ValueChange> fields;
};

/// A club whose record or squad differs.
struct ClubDiff {
  int team = 0;        // the team number in the second game
  int teamBefore = 0;  // the team number in the first: another one only after a reorder
  std::string name;    // trimmed, in the second game
  std::optional<TextChange> renamed;
  /// "division_bits", "position", "balance", "capacity", "average_gate", "last_home_gate",
  /// "played", "won", "drawn", "lost", "for", "against", "colour" (the whole byte).
  std::vector<ValueChange> fields;
  std::vector<SquadChange> squad;  // in slot order
};

enum class ElementKind { kWage, kValuation };

/// An element as the image stores it (a valuation element is 5 × its arrows' position).
struct ElementChange {
  ElementKind kind = ElementKind::kWage;
  int division = 1;  // 1..3
  int element = 0;   // 0..3
  int before = 0;
  int after = 0;
};

struct InjuryChange {
  int entry = 0;  // 0..23
  int before = 0;
  int after = 0;
};

/// A repair any of whose bytes differ, with its check mark as each load sets it.
struct RepairChange {
  Repair repair = Repair::kPrinting;
  bool markedBefore = false;
  bool markedAfter = false;
  int bytesDiffering = 0;
};

/// A team number whose entry in the team pointer table differs: another club has the number.
struct OrderChange {
  int division = 1;
  int team = 0;
  Address recordBefore = 0;
  Address recordAfter = 0;
  std::string nameBefore;  // trimmed captions
  std::string nameAfter;
  /// The club's team number in the first game, when its record was in the table there.
  std::optional<int> teamBefore;
};

/// A scout text whose bytes differ.
struct ScoutTextChange {
  Address address = 0;
  TextChange text;
};

/// The player pool when its figures differ: bytes free (nullopt when no squad has a player)
/// and how many players are the same but lie at another address.
struct PoolChange {
  std::optional<int> bytesFreeBefore;
  std::optional<int> bytesFreeAfter;
  int recordsMoved = 0;
};

/// Inclusive; game addresses, or offsets for the register header.
struct ByteRange {
  Address first = 0;
  Address last = 0;
  friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

/// The differing bytes that the editor knows nothing of (see KnownBytes), in ascending runs,
/// and those of the 27-byte register header, by offset.
struct OtherBytes {
  std::size_t count = 0;
  std::vector<ByteRange> ranges;
  std::size_t headerCount = 0;
  std::vector<ByteRange> headerRanges;
};

/// Every difference between two games; it is empty exactly when the images are the same. A
/// differing byte that the editor decodes in either image changes one of the game's items, the
/// record a pointer leads to, or where a player's record lies (the pool); every other differing
/// byte is counted in `other`.
struct SnapshotDiff {
  std::vector<ClubDiff> clubs;  // by team number in the second game
  std::vector<ElementChange> elements;
  /// League-wide numbers: "managed_team", "manager_rating", "managed_division_copy",
  /// "managed_gate_copy", "managed_change_flag", "managed_capacity_copy", "golden_boot_marker",
  /// "tape_marker", "tape_data_sum", "tape_header_sum", "signature_m", "signature_a".
  std::vector<ValueChange> league;
  std::optional<TextChange> tapeName;  // the 10 bytes at 0xCECE as text
  std::vector<InjuryChange> injuries;
  std::vector<RepairChange> repairs;
  std::vector<OrderChange> order;
  std::vector<ScoutTextChange> scoutTexts;
  std::optional<PoolChange> pool;
  OtherBytes other;

  /// True when the two images are byte for byte the same.
  [[nodiscard]] bool empty() const;
};

/// What changed from `before` to `after`. Clubs are paired by team number; within a division
/// whose 22 entries of the team pointer table are, in both games, 22 distinct records and the
/// same ones in another order (a reorder), each club is paired with its own record instead, so
/// that the order shows once and the clubs only with what changed in them.
[[nodiscard]] SnapshotDiff CompareGames(const Game& before, const Game& after);

}  // namespace quintrell
