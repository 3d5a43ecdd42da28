// The Quintrell Editor — tests of the comparison of two games.
#include "reports/snapshot_diff.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "editing/attributes.h"
#include "editing/elements.h"
#include "editing/ground.h"
#include "editing/managed_team.h"
#include "editing/names.h"
#include "editing/repairs.h"
#include "editing/transfers.h"
#include "image/packed_text.h"
#include "image/player_pool.h"
#include "report_fixture.h"
#include "reports/known_bytes.h"
#include "reports/league_reorder.h"

namespace quintrell {
namespace {

using fixture::PlayerSpec;
using fixture::SnapshotBuilder;

// Team 1 with McSMITH (slot 0) and JONES (slot 2), team 7 with 14 players SEVEN A..N above them
// in the pool, each ending in games, goals and strength that are not 0 (so that a record moved
// up the pool lands on free bytes it changes); team 5 managed at 40 %; two injuries; 7 bytes
// free. Team 1 has played no match, so the divisions may be reordered.
SnapshotBuilder DiffLeague() {
  SnapshotBuilder builder = testing::PlainBuilder();
  // The rating is stored as 26200 for 40 %, the figure that the diff shows before a change.
  builder.wageElements(1, {1, 2, 3, 4}).managedTeam(5).managerRating(40 * 655).bytesFree(7);
  // The first entry and entry 23 are set, one byte each, so the injuries case proves that entries
  // are numbered from 0.
  builder.poke(map::kInjuryTable, 9).poke(map::kInjuryTable + 23, 4);
  fixture::ClubSpec& club = builder.club(1);
  club.balance = 1234567;
  // One step of CycleClubColour from 71 leads to 64, so the colour case covers the wrap.
  club.colour = 71;
  // Differs from the 20 of club 5, so that making club 1 the managed club also changes the copy of
  // the capacity, 20 to 45.
  club.capacity = 45;
  // The gap at slot 1 is where the transferred SEVEN D lands; JONES stays at slot 2.
  club.squad = {PlayerSpec{.name = "McSMITH", .position = 3, .strength = 200}, std::nullopt,
                PlayerSpec{.name = "JONES", .position = 1, .strength = 27}};
  for (int i = 0; i < 14; ++i) {
    builder.club(7).squad.push_back(PlayerSpec{
        .name = std::string("SEVEN ") + char('A' + i), .games = 5, .goals = 1, .strength = 77});
  }
  return builder;
}

// Six characters and the terminator fit the buffer for addresses up to 0xFFFF.
std::string Hex(Address address) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", address);
  return text;
}

std::string Change(const ValueChange& c) {
  return std::string(c.field) + " " + std::to_string(c.before) + "->" + std::to_string(c.after);
}

// The diff in short lines, in the order of its parts.
std::vector<std::string> Lines(const SnapshotDiff& diff) {
  // Expected lists must follow the sequence built here: for each club its name, fields and squad,
  // then elements, league values, tape name, injuries, repairs, division order, scout texts, pool
  // and undecoded bytes.
  std::vector<std::string> lines;
  for (const ClubDiff& club : diff.clubs) {
    // The team number is the one after the edit; the earlier one is added only if the club has
    // moved to another number.
    const std::string team =
        "team " + std::to_string(club.team) +
        (club.team != club.teamBefore ? " (was " + std::to_string(club.teamBefore) + ")" : "");
    // Club names are trimmed here but player names below are not, so the padding of a stored
    // player name stays visible, as in 'JONES '.
    if (club.renamed) {
      lines.push_back(team + " name '" + Trim(club.renamed->before) + "'->'" +
                      Trim(club.renamed->after) + "'");
    }
    for (const ValueChange& field : club.fields) lines.push_back(team + " " + Change(field));
    for (const SquadChange& s : club.squad) {
      const std::string slot = team + " slot " + std::to_string(s.slot) + " " + s.name;
      // A player found on both sides gets neither line, only those for his new name or changed
      // fields.
      if (s.kind == SquadChangeKind::kAdded) lines.push_back(slot + " added");
      if (s.kind == SquadChangeKind::kRemoved) lines.push_back(slot + " removed");
      if (s.renamed) {
        lines.push_back(slot + " renamed '" + s.renamed->before + "'->'" + s.renamed->after + "'");
      }
      for (const ValueChange& field : s.fields) lines.push_back(slot + " " + Change(field));
    }
  }
  // Divisions count from 1 and elements from 0: "wage 1.1 2->3" is the second wage element of
  // division 1.
  for (const ElementChange& e : diff.elements) {
    lines.push_back(std::string(e.kind == ElementKind::kWage ? "wage " : "valuation ") +
                    std::to_string(e.division) + "." + std::to_string(e.element) + " " +
                    std::to_string(e.before) + "->" + std::to_string(e.after));
  }
  for (const ValueChange& field : diff.league) lines.push_back(Change(field));
  if (diff.tapeName) lines.push_back("tape name '" + diff.tapeName->after + "'");
  for (const InjuryChange& i : diff.injuries) {
    lines.push_back("injury " + std::to_string(i.entry) + " " + std::to_string(i.before) + "->" +
                    std::to_string(i.after));
  }
  for (const RepairChange& r : diff.repairs) {
    lines.push_back("repair " + std::to_string(static_cast<int>(r.repair)) + " " +
                    std::to_string(r.markedBefore) + "->" + std::to_string(r.markedAfter) + " " +
                    std::to_string(r.bytesDiffering));
  }
  // A club without a counterpart in the game before has no earlier team number and prints "none".
  for (const OrderChange& o : diff.order) {
    lines.push_back("order " + std::to_string(o.division) + " team " + std::to_string(o.team) +
                    " " + o.nameBefore + "->" + o.nameAfter + " was " +
                    (o.teamBefore ? std::to_string(*o.teamBefore) : "none"));
  }
  for (const ScoutTextChange& s : diff.scoutTexts) lines.push_back("scout " + Hex(s.address));
  if (diff.pool) {
    const auto text = [](std::optional<int> n) { return n ? std::to_string(*n) : "none"; };
    lines.push_back("pool " + text(diff.pool->bytesFreeBefore) + "->" +
                    text(diff.pool->bytesFreeAfter) + " moved " +
                    std::to_string(diff.pool->recordsMoved));
  }
  for (const ByteRange& r : diff.other.ranges)
    lines.push_back("other " + Hex(r.first) + ".." + Hex(r.last));
  // Offsets in the header are printed in decimal, memory addresses in hexadecimal, so the two
  // kinds of range cannot be confused.
  for (const ByteRange& r : diff.other.headerRanges) {
    lines.push_back("header " + std::to_string(r.first) + ".." + std::to_string(r.last));
  }
  return lines;
}

// Both games start from the same image. The edited image is loaded again before the comparison, so
// the diff rests on what the bytes now say and not on tables or other state that the edit left in
// the Game.
SnapshotDiff DiffAfter(const SnapshotBuilder& builder, const std::function<void(Game&)>& edit) {
  const Game before = LoadGame(builder.image());
  Game edited = LoadGame(builder.image());
  edit(edited);
  return CompareGames(before, LoadGame(edited.image));
}

// Every case edits a fresh league. Most edits drop their return value: one that was refused would
// leave lines missing and fail the comparison.
TEST(SnapshotDiff, EachEditShowsAsWhatItChangedInTheGame) {
  struct Case {
    const char* edit;
    std::function<void(Game&)> apply;
    std::vector<std::string> lines;
  };
  const Address team3 = SnapshotBuilder::teamRecordAddress(3);
  const Case cases[] = {
      {"nothing", [](Game&) {}, {}},
      {"club name",
       [](Game& g) { (void)SetClubName(g, 5, "ROVERS"); },
       {"team 5 name 'CLUB E'->'ROVERS'"}},
      // JONES (4 bytes) becomes JONESTOWN (6 bytes): the 14 records above his move up by 2.
      {"longer player name",
       [](Game& g) { (void)SetPlayerName(g, 1, 2, "JONESTOWN"); },
       {"team 1 slot 2 JONES renamed 'JONES '->'JONESTOWN'", "pool 7->5 moved 14"}},
      {"same length name",
       [](Game& g) { (void)SetPlayerName(g, 1, 2, "BONES"); },
       {"team 1 slot 2 JONES renamed 'JONES '->'BONES '"}},
      // The first rename moves SEVEN A's record; the second renames him there.
      {"two renames",
       [](Game& g) {
         (void)SetPlayerName(g, 1, 2, "JONESTOWN");
         (void)SetPlayerName(g, 7, 0, "EIGHT A");
       },
       {"team 1 slot 2 JONES renamed 'JONES '->'JONESTOWN'",
        "team 7 slot 0 SEVEN A renamed 'SEVEN A '->'EIGHT A '", "pool 7->5 moved 14"}},
      // A pointer into game code adds a record, so the records are matched by address or name.
      {"one more record",
       [](Game& g) {
         (void)SetPlayerName(g, 1, 2, "BONES");
         // Team 2 had no players, so its slot 0 counts as added. The record there has an empty
         // name, which is why the expected line has two spaces before "added".
         EXPECT_TRUE(
             g.image.setWord(SnapshotBuilder::teamRecordAddress(2) + team_record::kSquad, 0x5000));
       },
       {"team 1 slot 2 JONES renamed 'JONES '->'BONES '", "team 2 slot 0  added"}},
      {"transfer",
       [](Game& g) { (void)TransferPlayer(g, 7, 3, 1); },
       {"team 1 slot 1 SEVEN D added", "team 7 slot 3 SEVEN D removed"}},
      {"reserve bit",
       [](Game& g) {
         // Slot 2 of team 1 holds JONES; the result is dereferenced at once, so the slot must not
         // be empty.
         const Address status =
             SquadPlayer(g.image, g.tables, 1, 2)->fieldAddress(player_record::kStatus);
         // Flips the one bit and keeps the rest of the status byte, so that no second change
         // appears.
         EXPECT_TRUE(g.image.setByte(status, g.image.byteOr0(status) ^ player_record::kReserveBit));
       },
       {"team 1 slot 2 JONES reserve 0->1"}},
      {"attributes",
       [](Game& g) {
         (void)SetPlayerStrength(g, 1, 0, "201");
         (void)SetPlayerPosition(g, 1, 0, "7");
       },
       {"team 1 slot 0 McSMITH position 3->7", "team 1 slot 0 McSMITH strength 200->201"}},
      {"colour and money",
       [](Game& g) {
         (void)CycleClubColour(g, 1);
         (void)SetBalance(g, 1, "99");
         (void)SetGroundCapacity(g, 1, 46);
       },
       {"team 1 balance 1234567->99", "team 1 capacity 45->46", "team 1 colour 71->64"}},
      {"elements",
       [](Game& g) {
         (void)SetWageElement(g, 1, 1, 3);
         (void)SetValuationElement(g, 2, 0, 3);
       },
       {"wage 1.1 2->3", "valuation 2.0 5->15"}},
      {"managed club and rating",
       [](Game& g) {
         (void)SetManagedTeam(g, 1);
         (void)SetManagerRating(g, "100");
       },
       {"managed_team 5->1", "manager_rating 26200->65500", "managed_division_copy 69->65",
        "managed_capacity_copy 20->45"}},
      {"injuries", [](Game& g) { ClearInjuries(g); }, {"injury 0 9->0", "injury 23 4->0"}},
      {"repair",
       [](Game& g) { (void)ToggleRepair(g, Repair::kSpelling, false); },
       {"repair 2 0->1 15"}},
      {"scout text", [](Game& g) { EXPECT_TRUE(g.image.setByte(0xC8A5, 0xFF)); }, {"scout 0xC8A4"}},
      {"a byte nothing decodes",
       [](Game& g) { EXPECT_TRUE(g.image.setByte(0x8000, 1)); },
       {"other 0x8000..0x8000"}},
      {"the byte of a club record that means nothing",
       [team3](Game& g) { EXPECT_TRUE(g.image.setByte(team3 + 25, 1)); },
       {"other " + Hex(team3 + 25) + ".." + Hex(team3 + 25)}},
      {"two runs",
       [](Game& g) {
         // Fills 0xB000 and 0xB001. 0xB002 stays as it was and separates them from 0xB003, so two
         // ranges are due instead of one.
         EXPECT_TRUE(g.image.setWord(0xB000, 0x0101));
         EXPECT_TRUE(g.image.setByte(0xB003, 1));
       },
       {"other 0xB000..0xB001", "other 0xB003..0xB003"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    const SnapshotDiff diff = DiffAfter(DiffLeague(), c.apply);
    EXPECT_EQ(Lines(diff), c.lines);
    // Also catches a change that the diff holds but Lines does not print.
    EXPECT_EQ(diff.empty(), c.lines.empty());
  }
}

// The changed bytes at offsets 0 and 1 join into one range, and 26 stands alone. They count as 3
// in headerCount and must not appear in the count for memory.
TEST(SnapshotDiff, CountsTheRegisterHeaderApart) {
  std::vector<std::uint8_t> bytes = DiffLeague().build();
  const Game before = LoadGame(*GameImage::FromBytes(bytes));
  // XOR with 1 changes the byte whatever value the builder gave it.
  bytes[0] ^= 1;
  bytes[1] ^= 1;
  bytes[26] ^= 1;
  const SnapshotDiff diff = CompareGames(before, LoadGame(*GameImage::FromBytes(bytes)));
  EXPECT_EQ(diff.other.headerCount, 3u);
  EXPECT_EQ(diff.other.count, 0u);
  EXPECT_EQ(Lines(diff), (std::vector<std::string>{"header 0..1", "header 26..26"}));
}

// The first two clubs swap numbers. Paired by number, they would differ in name, squad and money;
// paired by club, each shows just its new position, and the order lines tell which club now has
// which number.
TEST(SnapshotDiff, AReorderedDivisionPairsEachClubWithItsOwnRecord) {
  SnapshotBuilder builder = DiffLeague();
  builder.club(2).name = "CITY";
  const SnapshotDiff diff = DiffAfter(builder, [](Game& g) {
    LeagueTable table = ShowLeagueTable(g, 64);
    // Dropping row 0 at 2 puts it behind row 1: CITY becomes team 1 and CLUB A team 2.
    const int rows[] = {0};
    (void)LeagueTableDragDrop(g, table, rows, 2);
  });
  EXPECT_EQ(Lines(diff), (std::vector<std::string>{
                             "team 1 (was 2) position 2->1",
                             "team 2 (was 1) position 1->2",
                             "order 1 team 1 CLUB A->CITY was 2",
                             "order 1 team 2 CITY->CLUB A was 1",
                         }));
}

// A squad pointer or a team pointer that a damaged snapshot holds: compared, never followed
// outside memory.
TEST(SnapshotDiff, DamagedPointersAreComparedAsTheyStand) {
  struct Case {
    const char* damage;
    std::function<void(Game&)> apply;
    std::vector<std::string> lines;
  };
  // Squad pointers take two bytes each, so squad1 is slot 0 (McSMITH) and squad1 + 2 the empty
  // slot 1. An empty slot that gets a bad pointer shows the raw values, 0 to 65534 (0xFFFE). A
  // player whose pointer goes bad counts as removed. The third case spoils the pointer of team 66,
  // entry 65 of its table, and the club's name then reads as empty and its listed fields as 0.
  const Address squad1 = SnapshotBuilder::teamRecordAddress(1) + team_record::kSquad;
  const Case cases[] = {
      {"empty slot now leads outside memory",
       [squad1](Game& g) { EXPECT_TRUE(g.image.setWord(squad1 + 2, 0xFFFE)); },
       {"team 1 slot 1  record 0->65534"}},
      {"player's pointer leads outside memory",
       [squad1](Game& g) { EXPECT_TRUE(g.image.setWord(squad1, 0xFFFE)); },
       {"team 1 slot 0 McSMITH removed"}},
      {"team record at the end of memory",
       [](Game& g) { EXPECT_TRUE(g.image.setWord(map::kTeamPointerTable + 2 * 65, 0xFFF0)); },
       {"team 66 name 'CLUB BN'->''", "team 66 division_bits 3->0", "team 66 position 22->0",
        "team 66 capacity 20->0", "order 3 team 66 CLUB BN-> was none"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    EXPECT_EQ(Lines(DiffAfter(DiffLeague(), c.apply)), c.lines);
  }
}

// Whatever byte changes, the diff shows it: a byte the editor decodes as one of the game's
// items and nothing in `other`, any other byte as exactly that byte in `other`.
TEST(SnapshotDiff, EveryChangedByteShowsWhereItBelongs) {
  const SnapshotBuilder builder = DiffLeague();
  const GameImage league = builder.image();
  const Game before = LoadGame(league);
  // Taken from the unchanged league, so a damaged pointer cannot alter which bytes count as
  // decoded.
  const KnownBytes known = KnownBytes::Of(league, before.tables);
  // Every byte of the fixed locations, of team 1's record, of the player pool with its bytes
  // free, and a byte every 61 over all of memory.
  std::vector<Address> addresses;
  for (const KnownRange& range : FixedKnownRanges()) {
    // The last address of a known range belongs to it, as does kPlayerPoolEnd below, whereas the
    // team record ends just before its start plus kSize.
    for (Address a = range.first; a <= range.last; ++a) addresses.push_back(a);
  }
  for (Repair repair : {Repair::kPrinting, Repair::kJobOffer, Repair::kSpelling}) {
    for (const RepairByte& byte : RepairBytes(repair)) addresses.push_back(byte.address);
  }
  const Address team1 = before.tables.teamRecordAddress[1];
  for (Address a = team1; a < team1 + team_record::kSize; ++a) addresses.push_back(a);
  for (Address a = builder.poolStart(); a <= map::kPlayerPoolEnd; ++a) addresses.push_back(a);
  // The coarse step samples all of memory, including bytes that nothing decodes, without a full
  // comparison for each address.
  for (Address a = map::kFirstRamAddress; a <= map::kLastRamAddress; a += 61) {
    addresses.push_back(a);
  }
  for (Address address : addresses) {
    SCOPED_TRACE(Hex(address));
    // A new copy for each address, so exactly one byte differs from the league.
    GameImage changed = league;
    EXPECT_TRUE(
        changed.setByte(address, static_cast<std::uint8_t>(league.byteOr0(address) ^ 0xA5)));
    // The changed image is loaded in full, because the byte may be part of a pointer and lead the
    // loader to other records.
    const SnapshotDiff diff = CompareGames(before, LoadGame(changed));
    ASSERT_FALSE(diff.empty());
    // A decoded byte may appear as several changes, for instance when a pointer moves, so only its
    // absence from the other bytes is checked. For any byte not decoded, the single expected line
    // also rules out a change reported elsewhere.
    if (known.contains(address)) {
      EXPECT_EQ(diff.other.count, 0u);
    } else {
      EXPECT_EQ(Lines(diff),
                std::vector<std::string>{"other " + Hex(address) + ".." + Hex(address)});
    }
  }
}

}  // namespace
}  // namespace quintrell
