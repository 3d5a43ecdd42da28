// The Quintrell Editor — the clubs, their squads and the divisions' order of two games.
#include "reports/club_diff.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "image/packed_text.h"
#include "image/player_pool.h"
#include "reports/player_match.h"

namespace quintrell {

namespace {

std::size_t Index(int team) {
  return static_cast<std::size_t>(team);
}

// The team number is the index itself, with no range check, so callers must pass 1..66.
Address RecordOf(const Game& game, int team) {
  return game.tables.teamRecordAddress[Index(team)];
}

// A club's numbers as its record holds them, each read where it lies.
struct ClubField {
  const char* name;
  Address offset;
  int width;  // bytes; the two parts of byte +0: kDivisionBits and kPosition
};

// Neither value is a possible byte count, so ClubValue can switch on the width alone to tell the
// two parts of the shared byte from whole numbers.
constexpr int kDivisionBits = -1;
constexpr int kPosition = 0;

// The order here is the order in which a club's changes are listed. Byte +0 has two entries, so a
// new position in the same division is reported as a position change only.
constexpr std::array<ClubField, 13> kClubFields = {{
    {"division_bits", team_record::kDivisionAndPosition, kDivisionBits},
    {"position", team_record::kDivisionAndPosition, kPosition},
    {"balance", team_record::kBalance, 3},
    {"capacity", team_record::kCapacity, 1},
    {"average_gate", team_record::kAverageGate, 2},
    {"last_home_gate", team_record::kLastHomeGate, 2},
    {"played", team_record::kPlayed, 1},
    {"won", team_record::kWon, 1},
    {"drawn", team_record::kDrawn, 1},
    {"lost", team_record::kLost, 1},
    {"for", team_record::kGoalsFor, 1},
    {"against", team_record::kGoalsAgainst, 1},
    {"colour", team_record::kColour, 1},
}};

// One signed 64-bit type holds every width, from part of a byte to the three-byte balance, so
// CompareClub can compare all fields in one loop. Width 1 takes the default branch.
std::int64_t ClubValue(const GameImage& image, Address record, const ClubField& field) {
  const Address address = record + field.offset;
  switch (field.width) {
    case kDivisionBits:
      return team_record::DivisionBits(image.byteOr0(address));
    case kPosition:
      return team_record::LeaguePosition(image.byteOr0(address));
    case 2:
      return image.wordOr0(address);
    case 3:
      return image.tripleOr0(address);
    default:
      return image.byteOr0(address);
  }
}

// Returns the raw name field so that CompareClub can decide on a rename by its bytes; the text is
// decoded only once they differ.
std::array<std::uint8_t, team_record::kNameBytes> ClubNameBytes(const GameImage& image,
                                                                Address record) {
  std::array<std::uint8_t, team_record::kNameBytes> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = image.byteOr0(record + team_record::kName + static_cast<Address>(i));
  }
  return bytes;
}

// The numbers of a player record after its name.
struct PlayerValues {
  int position, statusBits, reserve, injured, games, goals, strength;
};

PlayerValues ValuesOf(const PlayerFields& f) {
  // The status bits are bits 5-4 of the status byte: 0x25 gives (0x25 >> 4) & 3 = 2. The two flags
  // become 0 or 1 so that they compare and print like the other numbers.
  return {f.position(), (f.status >> 4) & 3, f.isReserve() ? 1 : 0, f.isInjured() ? 1 : 0, f.games,
          f.goals,      f.strength};
}

std::vector<ValueChange> PlayerFieldChanges(const PlayerValues& a, const PlayerValues& b) {
  // Each name stands beside its value before and after, and the changes come out in this order. A
  // new field of PlayerValues must be added here too, or its changes go unreported.
  const std::array<std::tuple<const char*, int, int>, 7> pairs = {{
      {"position", a.position, b.position},
      {"status_bits", a.statusBits, b.statusBits},
      {"reserve", a.reserve, b.reserve},
      {"injured", a.injured, b.injured},
      {"games", a.games, b.games},
      {"goals", a.goals, b.goals},
      {"strength", a.strength, b.strength},
  }};
  std::vector<ValueChange> changes;
  for (const auto& [name, before, after] : pairs) {
    if (before != after) changes.push_back({name, before, after});
  }
  return changes;
}

std::string PlayerName(const GameImage& image, const PlayerRecord& record) {
  return DecodePlayerName(image, record.address, record.nameLength, false);
}

// The span starts at the length byte, hence N + 1 bytes: N = 6 gives 7. Names of different length
// therefore differ at once. The record must come from PlayerAt, which has checked that it lies in
// memory.
std::span<const std::uint8_t> NameBytes(const GameImage& image, const PlayerRecord& record) {
  return image.range(record.address, record.nameLength + 1u);
}

// What the comparison of every squad slot shares.
struct Squads {
  const GameImage& a;
  const GameImage& b;
  // Built once from both games in CompareClubs and used for every slot of every club.
  PlayerMatch match;
  // Runs on across all clubs; CompareClubs hands out the total at the end.
  int recordsMoved = 0;
};

// One slot's comparison; appends what differs.
void CompareSlot(Squads& squads, std::uint16_t pointerA, std::uint16_t pointerB, int slot,
                 std::vector<SquadChange>& changes) {
  const GameImage& a = squads.a;
  const GameImage& b = squads.b;
  const std::optional<PlayerRecord> pa = PlayerAt(a, pointerA);
  const std::optional<PlayerRecord> pb = PlayerAt(b, pointerB);
  // Neither pointer leads to a usable record, so there is no player to compare. Only the raw
  // pointers can differ, for example 0 before and 0x3000 after, and that is reported as a change
  // of "record" without a name.
  if (!pa && !pb) {
    if (pointerA != pointerB) {
      changes.push_back(
          {slot, SquadChangeKind::kChanged, "", {}, {{"record", pointerA, pointerB}}});
    }
    return;
  }
  const std::string nameA = pa ? PlayerName(a, *pa) : std::string();
  const std::string nameB = pb ? PlayerName(b, *pb) : std::string();
  // True only when both records exist, which is what allows pa and pb to be dereferenced further
  // down.
  const bool samePlayer = pa && pb && squads.match.same(pointerA, nameA, pointerB, nameB);
  // A slot that was filled or emptied gives one entry; a slot that now holds another player gives
  // two, the removal before the addition.
  if (!samePlayer) {
    if (pa) changes.push_back({slot, SquadChangeKind::kRemoved, Trim(nameA), {}, {}});
    if (pb) changes.push_back({slot, SquadChangeKind::kAdded, Trim(nameB), {}, {}});
    return;
  }
  // Counted before the fields are compared: a player who only moved to another address raises the
  // count but adds no entry to the squad's changes.
  if (pointerA != pointerB) ++squads.recordsMoved;
  SquadChange change{slot, SquadChangeKind::kChanged, Trim(nameA), {}, {}};
  const std::span<const std::uint8_t> bytesA = NameBytes(a, *pa);
  const std::span<const std::uint8_t> bytesB = NameBytes(b, *pb);
  // The stored bytes decide, length byte included. The change keeps both names untrimmed, while
  // the entry's own name is trimmed.
  if (!std::ranges::equal(bytesA, bytesB)) change.renamed = TextChange{nameA, nameB};
  change.fields =
      PlayerFieldChanges(ValuesOf(ReadPlayerFields(a, *pa)), ValuesOf(ReadPlayerFields(b, *pb)));
  if (change.renamed || !change.fields.empty()) changes.push_back(std::move(change));
}

ClubDiff CompareClub(Squads& squads, const Game& before, int teamBefore, const Game& after,
                     int team) {
  // The two team numbers can differ, because PairClubs may have matched the club to another place
  // in its division. Everything read from `before` must use teamBefore, and everything from
  // `after` must use team.
  const Address recordA = RecordOf(before, teamBefore);
  const Address recordB = RecordOf(after, team);
  ClubDiff club{team, teamBefore, after.teamCaption[Index(team)], {}, {}, {}};
  if (ClubNameBytes(before.image, recordA) != ClubNameBytes(after.image, recordB)) {
    club.renamed =
        TextChange{ProcessTeamName(before.image, recordA), ProcessTeamName(after.image, recordB)};
  }
  for (const ClubField& field : kClubFields) {
    const std::int64_t a = ClubValue(before.image, recordA, field);
    const std::int64_t b = ClubValue(after.image, recordB, field);
    if (a != b) club.fields.push_back({field.name, a, b});
  }
  // Slots are compared by number, so a player who changed slots is judged separately in the old
  // slot and in the new one.
  for (int slot = 0; slot < map::kSquadSlots; ++slot) {
    CompareSlot(squads, SquadPointer(before.image, before.tables, teamBefore, slot),
                SquadPointer(after.image, after.tables, team, slot), slot, club.squad);
  }
  return club;
}

// The division's 22 records in team-number order.
std::array<Address, map::kTeamsPerDivision> Block(const Game& game, int division) {
  std::array<Address, map::kTeamsPerDivision> records{};
  for (int i = 0; i < map::kTeamsPerDivision; ++i) {
    // Team numbers run on through the divisions, 22 to each: division 2 with i = 0 gives team 23.
    records[Index(i)] = RecordOf(game, (division - 1) * map::kTeamsPerDivision + i + 1);
  }
  return records;
}

// Takes both arrays by value, since sorting must not disturb the order the caller still needs.
// Addresses must also be distinct, as a repeated one would leave the pairing ambiguous.
bool SameClubsReordered(std::array<Address, map::kTeamsPerDivision> a,
                        std::array<Address, map::kTeamsPerDivision> b) {
  std::ranges::sort(a);
  std::ranges::sort(b);
  return a == b && std::ranges::adjacent_find(a) == a.end();
}

}  // namespace

std::array<int, map::kTeams + 1> PairClubs(const Game& before, const Game& after) {
  std::array<int, map::kTeams + 1> pair{};
  // Each team starts out paired with itself, and this stands for every division the loop below
  // passes over.
  for (int team = 1; team <= map::kTeams; ++team) pair[Index(team)] = team;
  for (int division = 1; division <= map::kDivisions; ++division) {
    const auto blockA = Block(before, division);
    const auto blockB = Block(after, division);
    if (blockA == blockB || !SameClubsReordered(blockA, blockB)) continue;
    const int first = (division - 1) * map::kTeamsPerDivision + 1;
    for (int i = 0; i < map::kTeamsPerDivision; ++i) {
      // The search cannot fail, because both blocks were just shown to hold the same addresses. If
      // the record at place 4 of division 2 in `after` was at place 0 in `before`, team 27 is
      // paired with team 23.
      const auto found = std::ranges::find(blockA, blockB[Index(i)]);
      pair[Index(first + i)] = first + static_cast<int>(found - blockA.begin());
    }
  }
  return pair;
}

std::vector<ClubDiff> CompareClubs(const Game& before, const Game& after, int& recordsMoved) {
  const std::array<int, map::kTeams + 1> pair = PairClubs(before, after);
  Squads squads{before.image, after.image, PlayerMatch(before, after)};
  std::vector<ClubDiff> clubs;
  for (int team = 1; team <= map::kTeams; ++team) {
    ClubDiff club = CompareClub(squads, before, pair[Index(team)], after, team);
    // A club whose players only moved in memory is left out of the list, though its moves are in
    // the total.
    if (club.renamed || !club.fields.empty() || !club.squad.empty()) {
      clubs.push_back(std::move(club));
    }
  }
  // Replaces whatever the caller's variable held; it does not add to it.
  recordsMoved = squads.recordsMoved;
  return clubs;
}

// Compares the two tables entry by entry under the same team number and makes no use of PairClubs,
// so a reordered division appears here even when none of its clubs changed.
std::vector<OrderChange> CompareOrder(const Game& before, const Game& after) {
  std::vector<OrderChange> order;
  for (int team = 1; team <= map::kTeams; ++team) {
    const Address recordA = RecordOf(before, team);
    const Address recordB = RecordOf(after, team);
    if (recordA == recordB) continue;
    OrderChange change{DivisionOfTeam(team),
                       team,
                       recordA,
                       recordB,
                       before.teamCaption[Index(team)],
                       after.teamCaption[Index(team)],
                       std::nullopt};
    // Looks through all 66 entries, so a club that came from another division is found too. The
    // first match wins, and teamBefore stays nullopt when `before` has no entry with that address.
    for (int other = 1; other <= map::kTeams; ++other) {
      if (RecordOf(before, other) == recordB) {
        change.teamBefore = other;
        break;
      }
    }
    order.push_back(std::move(change));
  }
  return order;
}

}  // namespace quintrell
