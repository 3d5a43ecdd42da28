// The Quintrell Editor — dump SNAPSHOT.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <random>

#include "cli.h"
#include "cli_run.h"
#include "fixture/full_league.h"
#include "image/memory_map.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

using fixture::SnapshotBuilder;

// Runs `dump` in-process on a snapshot made from `builder` and returns the parsed top-level
// object. The checks are EXPECT rather than ASSERT because ASSERT leaves the function with a bare
// return, which does not compile where a value is returned. After a failed run the caller
// therefore still gets an object, an empty one if the text was not JSON, and goes on with it.
QJsonObject Dump(const SnapshotBuilder& builder) {
  const Scratch scratch;
  const CliRun run = RunTool({"dump", scratch.write("league.sna", builder.build())});
  EXPECT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_EQ(run.err, "");
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  return document.object();
}

// Team numbers start at 1 and the array at 0, so team 23 is element 22. Past the end
// QJsonArray::at() gives an undefined value, which turns into an empty object here.
QJsonObject Team(const QJsonObject& dump, int team) {
  return dump["teams"].toArray().at(team - 1).toObject();
}

// Address of the two-byte pointer a team's record holds for one squad slot: slot 3 lies 6 bytes
// after the start of the squad list. Poking it sends a single slot astray and leaves the player's
// own record alone.
Address SquadPointerAt(int team, int slot) {
  return SnapshotBuilder::teamRecordAddress(team) + team_record::kSquad +
         2 * static_cast<Address>(slot);
}

TEST(DumpCommand, ListsTheClubsInTeamNumberOrderWithTheSchemasKeys) {
  const QJsonObject dump = Dump(SmallLeague());
  // QJsonObject::keys() is sorted, so these lists must stay alphabetical. The comparison finds a
  // missing or an extra key, but says nothing about the order in which the keys were printed.
  const QStringList topKeys = {"bytes_free",         "golden_boot_marker",
                               "highest_record",     "league_strength_total",
                               "league_wage_total",  "managed_team",
                               "manager_rating",     "repairs",
                               "tape_name",          "teams",
                               "valuation_elements", "wage_elements"};
  EXPECT_EQ(dump.keys(), topKeys);
  const QJsonArray teams = dump["teams"].toArray();
  // Stops here on a wrong count, as the loop below would otherwise report the same mistake again
  // for the teams that are missing.
  ASSERT_EQ(teams.size(), 66);
  const QStringList teamKeys = {
      "against",       "average_gate",  "balance",      "capacity", "colour",         "division",
      "division_bits", "division_rank", "drawn",        "for",      "last_home_gate", "lost",
      "name",          "number",        "overall_rank", "played",   "points",         "position",
      "record",        "squad",         "total",        "won"};
  for (int team = 1; team <= 66; ++team) {
    const QJsonObject club = teams.at(team - 1).toObject();
    EXPECT_EQ(club.keys(), teamKeys) << "team " << team;
    EXPECT_EQ(club["number"].toInt(), team);
    EXPECT_EQ(club["squad"].toArray().size(), 18) << "team " << team;
  }
  // Teams 22 and 23 stand on either side of the border between divisions 1 and 2.
  EXPECT_EQ(Team(dump, 22)["division"].toInt(), 1);
  EXPECT_EQ(Team(dump, 23)["division"].toInt(), 2);
  EXPECT_EQ(Team(dump, 45)["division"].toInt(), 3);
  EXPECT_EQ(Team(dump, 7)["name"].toString(), "CLUB G");
}

TEST(DumpCommand, GivesTheClubsRecordAsStored) {
  const QJsonObject club = Team(Dump(SmallLeague()), 1);
  EXPECT_EQ(club["record"].toInteger(), SnapshotBuilder::teamRecordAddress(1));
  EXPECT_EQ(club["name"].toString(), QString::fromUtf8("ST. JAMES' \u00A3"));
  // The two divisions differ in this fixture: the first follows from the team number, the second
  // is what the record stores. A dump that took one for the other would fail here.
  EXPECT_EQ(club["division"].toInt(), 1);
  EXPECT_EQ(club["division_bits"].toInt(), 2);
  EXPECT_EQ(club["position"].toInt(), 5);
  EXPECT_EQ(club["balance"].toInteger(), 1234567);
  EXPECT_EQ(club["capacity"].toInt(), 45);
  EXPECT_EQ(club["average_gate"].toInt(), 12000);
  EXPECT_EQ(club["last_home_gate"].toInt(), 11000);
  EXPECT_EQ(club["played"].toInt(), 10);
  EXPECT_EQ(club["won"].toInt(), 6);
  EXPECT_EQ(club["drawn"].toInt(), 3);
  EXPECT_EQ(club["lost"].toInt(), 1);
  EXPECT_EQ(club["for"].toInt(), 20);
  EXPECT_EQ(club["against"].toInt(), 8);
  EXPECT_EQ(club["points"].toInt(), 21);
  EXPECT_EQ(club["colour"].toInt(), 71);
  // A club's total is strength plus wage, summed over its players: 200 + 9 for McSMITH and 27 + 10
  // for JONES give 246.
  EXPECT_EQ(club["total"].toInt(), (200 + 9) + (27 + 10));
  EXPECT_EQ(club["overall_rank"].toInt(), 1);
  EXPECT_EQ(club["division_rank"].toInt(), 1);
}

TEST(DumpCommand, GivesEachPlayerInSlotOrderWithNullForAnEmptySlot) {
  const SnapshotBuilder builder = SmallLeague();
  const QJsonArray squad = Team(Dump(builder), 1)["squad"].toArray();

  const QJsonObject smith = squad.at(0).toObject();
  EXPECT_EQ(smith["record"].toInteger(), builder.playerAddress(1, 0));
  EXPECT_EQ(smith["name"].toString(), "McSMITH");
  EXPECT_EQ(smith["position"].toInt(), 3);
  // The status byte packs three things: 0x83 is the injured bit 0x80 over position 3. JONES below
  // has 0x41, the reserve bit 0x40 over position 1.
  EXPECT_EQ(smith["status"].toInt(), 0x83);
  EXPECT_EQ(smith["reserve"].toBool(), false);
  EXPECT_EQ(smith["injured"].toBool(), true);
  EXPECT_EQ(smith["games"].toInt(), 10);
  EXPECT_EQ(smith["goals"].toInt(), 2);
  // The strength byte holds four levels of two bits each, the highest pair first: 200 is binary 11
  // 00 10 00, which gives 3, 0, 2, 0.
  EXPECT_EQ(smith["strength"].toInt(), 200);
  EXPECT_EQ(smith["levels"].toArray(), (QJsonArray{3, 0, 2, 0}));
  // Each level picks an element from the division's row. Division 1 has wages 1, 2, 3, 4, so
  // levels 3, 0, 2, 0 cost 4 + 1 + 3 + 1 = 9. Its valuations 5, 10, 15, 20 add up to 45 in the
  // same way, and the value is a hundred times that, 4,500.
  EXPECT_EQ(smith["wage"].toInt(), 4 + 1 + 3 + 1);
  EXPECT_EQ(smith["value"].toInteger(), 100 * (20 + 5 + 15 + 5));

  // An empty slot keeps its place as null, so the index in the array remains the slot number:
  // JONES is the club's second player but stands at element 2.
  EXPECT_TRUE(squad.at(1).isNull());

  const QJsonObject jones = squad.at(2).toObject();
  EXPECT_EQ(jones["record"].toInteger(), builder.playerAddress(1, 2));
  EXPECT_EQ(jones["name"].toString(), "JONES");  // decoded with a trailing blank, trimmed
  EXPECT_EQ(jones["status"].toInt(), 0x41);
  EXPECT_EQ(jones["reserve"].toBool(), true);
  EXPECT_EQ(jones["injured"].toBool(), false);
  // 27 is binary 00 01 10 11, one of each level, so the wage and the value below use every element
  // of the division 1 row once: 1 + 2 + 3 + 4 and 100 * (5 + 10 + 15 + 20).
  EXPECT_EQ(jones["levels"].toArray(), (QJsonArray{0, 1, 2, 3}));
  EXPECT_EQ(jones["wage"].toInt(), 10);
  EXPECT_EQ(jones["value"].toInteger(), 5000);

  for (int slot = 3; slot < 18; ++slot) EXPECT_TRUE(squad.at(slot).isNull()) << slot;
}

TEST(DumpCommand, PricesByTheTeamNumbersDivision) {
  const QJsonObject dump = Dump(SmallLeague());
  const QJsonObject robson = Team(dump, 23)["squad"].toArray().at(0).toObject();
  // This player has strength 0, so all four levels pick element 0. In division 2 that is 2 for the
  // wage and 10 for the valuation; the division 1 row would have given 4 and 2,000 instead of 8
  // and 4,000.
  EXPECT_EQ(robson["wage"].toInt(), 4 * 2);
  EXPECT_EQ(robson["value"].toInteger(), 100 * 4 * 10);
  // His club's total is 0 + 8, behind the 246 of team 1 and ahead of the clubs without players. It
  // is therefore second overall, yet first in its own division.
  EXPECT_EQ(Team(dump, 23)["overall_rank"].toInt(), 2);
  EXPECT_EQ(Team(dump, 23)["division_rank"].toInt(), 1);
  // Team 2 has a total of 0. Teams 1 and 23 are ahead of it overall, but only team 1 within
  // division 1.
  EXPECT_EQ(Team(dump, 2)["overall_rank"].toInt(), 3);
  EXPECT_EQ(Team(dump, 2)["division_rank"].toInt(), 2);
}

TEST(DumpCommand, GivesTheLeagueWideFigures) {
  const QJsonObject dump = Dump(SmallLeague());
  // One inner array per division, in order, with the element for level 0 first.
  EXPECT_EQ(dump["wage_elements"].toArray(),
            (QJsonArray{QJsonArray{1, 2, 3, 4}, QJsonArray{2, 4, 6, 8}, QJsonArray{3, 5, 7, 9}}));
  EXPECT_EQ(dump["valuation_elements"].toArray(),
            (QJsonArray{QJsonArray{5, 10, 15, 20}, QJsonArray{10, 20, 30, 40},
                        QJsonArray{50, 100, 150, 200}}));
  EXPECT_EQ(dump["managed_team"].toInt(), 5);
  // The rating is stored as a percentage times 655, so 40 reads back as 26,200.
  EXPECT_EQ(dump["manager_rating"].toInt(), 40 * 655);
  EXPECT_EQ(dump["golden_boot_marker"].toInt(), 255);
  EXPECT_EQ(dump["bytes_free"].toInt(), 7);
  // The league has three players: McSMITH, JONES and the one at team 23. These sums show that none
  // is left out or counted twice.
  EXPECT_EQ(dump["league_wage_total"].toInt(), 9 + 10 + 8);
  EXPECT_EQ(dump["league_strength_total"].toInt(), 200 + 27 + 0);
  // Six letters and four blanks: the name keeps its full ten characters.
  EXPECT_EQ(dump["tape_name"].toString(), "LEAGUE    ");
}

TEST(DumpCommand, HighestRecordIsTheTopSquadPointer) {
  const SnapshotBuilder builder = SmallLeague();
  const QJsonObject dump = Dump(builder);
  // Of the three player records the one at team 23 lies highest in memory, so the dump has to look
  // past team 1 to find it.
  EXPECT_EQ(dump["highest_record"].toInteger(), builder.playerAddress(23, 0));
}

TEST(DumpCommand, BytesFreeIsNullWhenNoSquadHoldsAPlayer) {
  // A bare builder has no players, so there is no last record to measure the free space from. The
  // highest record is then 0, while the free space is null and not a number worked out from that
  // 0.
  const QJsonObject dump = Dump(SnapshotBuilder());
  EXPECT_TRUE(dump["bytes_free"].isNull());
  EXPECT_EQ(dump["highest_record"].toInteger(), 0);
}

TEST(DumpCommand, MarksEachRepairByItsMarkerByteOnly) {
  struct Case {
    Address marker;
    std::uint8_t value;
    bool printing, jobOffer, spelling;
  };
  // The first three cases put the expected byte at each marker and must set that flag alone. The
  // last two put a different byte there, one of them the value that counts at the printing marker,
  // so a flag needs the right value at the right address.
  const Case cases[] = {
      {map::kPrintingRepairMarker, 0x21, true, false, false},
      {map::kJobOfferRepairMarker, 0x24, false, true, false},
      {map::kSpellingRepairMarker, 0x45, false, false, true},
      {map::kPrintingRepairMarker, 0x22, false, false, false},
      {map::kSpellingRepairMarker, 0x21, false, false, false},
  };
  for (const Case& c : cases) {
    SnapshotBuilder builder = SmallLeague();
    builder.poke(c.marker, c.value);
    const QJsonObject repairs = Dump(builder)["repairs"].toObject();
    EXPECT_EQ(repairs.keys(), (QStringList{"job_offer", "printing", "spelling"}));
    EXPECT_EQ(repairs["printing"].toBool(), c.printing) << std::hex << c.marker;
    EXPECT_EQ(repairs["job_offer"].toBool(), c.jobOffer) << std::hex << c.marker;
    EXPECT_EQ(repairs["spelling"].toBool(), c.spelling) << std::hex << c.marker;
  }
}

TEST(DumpCommand, TapeNameIsTheTenBytesAsTextUntrimmed) {
  SnapshotBuilder builder = SmallLeague();
  // Blanks at the start, in the middle and at the end must all survive, unlike those after a
  // player's name. Byte 0xA3 becomes the pound sign, one character, so ten bytes still give ten
  // characters.
  const std::uint8_t name[10] = {' ', 'A', 0xA3, '1', ' ', 'x', ' ', ' ', ' ', ' '};
  for (int i = 0; i < 10; ++i) builder.poke(map::kTapeName + static_cast<Address>(i), name[i]);
  EXPECT_EQ(Dump(builder)["tape_name"].toString(), QString::fromUtf8(" A\u00A31 x    "));
}

TEST(DumpCommand, PrintsUtf8) {
  // Runs the program itself and looks at its raw bytes. The in-process run hands back a QString,
  // in which the encoding of the output can no longer be seen.
  const Scratch scratch;
  const ProcessRun run = RunProgram({"dump", scratch.write("league.sna", SmallLeague().build())});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_TRUE(run.rawOut.contains("\"ST. JAMES' \xC2\xA3\""));
}

TEST(DumpCommand, NullsSlotsWhosePointersLeadOutsideMemory) {
  SnapshotBuilder builder = SmallLeague();
  builder.poke16(SquadPointerAt(1, 0), 0xFFFE);  // a record that would run past 0xFFFF
  builder.poke16(SquadPointerAt(1, 1), 0x0010);  // in the ROM, below the snapshot's memory
  builder.poke16(SquadPointerAt(1, 3), 0xFFFF);
  builder.poke16(map::kTeamPointerTable + 2 * 2, 0xFFF0);  // team 3's record runs off the end
  const QJsonObject dump = Dump(builder);

  const QJsonArray squad = Team(dump, 1)["squad"].toArray();
  EXPECT_TRUE(squad.at(0).isNull());
  EXPECT_TRUE(squad.at(1).isNull());
  // A bad pointer empties its own slot and no other: the player between two of them is still
  // listed.
  EXPECT_EQ(squad.at(2).toObject()["name"].toString(), "JONES");
  EXPECT_TRUE(squad.at(3).isNull());
  // McSMITH's 200 + 9 drop out of the total, which falls from 246 to 37.
  EXPECT_EQ(Team(dump, 1)["total"].toInt(), 27 + 10);

  const QJsonObject third = Team(dump, 3);
  // The pointer is still reported as it stands in the table, although nothing is read through it
  // as a player.
  EXPECT_EQ(third["record"].toInteger(), 0xFFF0);
  for (const QJsonValue& slot : third["squad"].toArray()) EXPECT_TRUE(slot.isNull());
  EXPECT_EQ(dump["league_strength_total"].toInt(), 27);
}

TEST(DumpCommand, SurvivesAnImageOfRandomBytes) {
  // The standard lays down the sequence mt19937 gives for a seed, so a failure can be repeated on
  // another machine with the same image.
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    // The size of a 48K .sna file: a 27-byte header and 49,152 bytes of memory.
    std::vector<std::uint8_t> bytes(49179);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
    // The one byte not left to chance. Memory starts at 0x4000 and the header takes 27 bytes, so
    // taking 0x3FE5 from an address gives its offset in the file: 0xE83A is at 0xA855.
    bytes[0xE83A - 0x3FE5] = 0x4D;
    const Scratch scratch;
    const QString file = scratch.write("random.sna", bytes);
    const CliRun dump = RunTool({"dump", file});
    ASSERT_EQ(dump.status, kSuccess) << dump.err.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(dump.out.toUtf8()).object();
    EXPECT_EQ(object["teams"].toArray().size(), 66);
    // `view` has to cope with the same random pointers, so it is run for every team as well.
    for (int team = 1; team <= 66; ++team) {
      EXPECT_EQ(RunTool({"view", file, QString::number(team)}).status, kSuccess) << team;
    }
  }
}

// A snapshot whose tape name is the ten bytes from `first` on: control characters, the bytes
// Windows-1252 maps above U+00FF and those it leaves undefined.
SnapshotBuilder WithTapeNameFrom(int first) {
  // `first` may be at most 0xF6: ten bytes from there end at 0xFF, and a higher start would wrap
  // round to 0x00.
  SnapshotBuilder builder = SmallLeague();
  for (int i = 0; i < 10; ++i) {
    builder.poke(map::kTapeName + static_cast<Address>(i), static_cast<std::uint8_t>(first + i));
  }
  return builder;
}

// Made by the same recipe as the images in the test above, the set byte included; the same seed
// gives the same image.
std::vector<std::uint8_t> RandomImage(std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(49179);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
  bytes[0xE83A - 0x3FE5] = 0x4D;
  return bytes;
}

// The output is written as it is made, not built as a QJsonDocument; it must still be byte for
// byte what QJsonDocument::toJson(Indented) makes of the same values (the keys of each object in
// alphabetical order, four spaces of indent, Qt's escapes), from the program and in-process.
TEST(DumpCommand, PrintsWhatQtsIndentedJsonMakesOfTheSameValues) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> snapshot;
  };
  const Case cases[] = {
      {"demo league", fixture::DemoLeague().build()},
      {"full league", fixture::FullLeague().build()},
      {"small league", SmallLeague().build()},
      {"control bytes 0x00", WithTapeNameFrom(0x00).build()},
      {"control bytes 0x0A", WithTapeNameFrom(0x0A).build()},
      {"control bytes 0x16", WithTapeNameFrom(0x16).build()},
      {"bytes 0x7A", WithTapeNameFrom(0x7A).build()},
      {"bytes 0x84", WithTapeNameFrom(0x84).build()},
      {"bytes 0x8E", WithTapeNameFrom(0x8E).build()},
      {"bytes 0x98", WithTapeNameFrom(0x98).build()},
      {"bytes 0xF6", WithTapeNameFrom(0xF6).build()},
      {"random bytes", RandomImage(7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Scratch scratch;
    const QString file = scratch.write("league.sna", c.snapshot);
    const ProcessRun program = RunProgram({"dump", file});
    ASSERT_EQ(program.status, kSuccess) << program.err.toStdString();
    QJsonParseError error;
    // Parsing the program's own text and printing it again gives Qt's form of the same values. Any
    // difference in key order, indent, number form or escapes then shows up as a difference in
    // bytes.
    const QJsonDocument document = QJsonDocument::fromJson(program.rawOut, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // Compared inside EXPECT_TRUE, so a failure reports just the mismatch and not two whole dumps.
    EXPECT_TRUE(program.rawOut == document.toJson(QJsonDocument::Indented));
    EXPECT_TRUE(RunTool({"dump", file}).out.toUtf8() == program.rawOut);
  }
}

// The SHA-256 of what the dump printed when it built a QJsonDocument and printed its indented
// text, for the demo league and the full league.
TEST(DumpCommand, PrintsTheSameBytesAsTheDocumentItOnceBuilt) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> snapshot;
    const char* sha256;
  };
  // The test above compares the output with itself after a round trip, so a wrong but well-formed
  // value would pass it. These hashes pin the values too, and must be taken anew whenever the
  // dump's content or either fixture league is meant to change.
  const Case cases[] = {
      {"demo league", fixture::DemoLeague().build(),
       "518bf193a03ae9119f3e6443bcebcc15b8d8cc8b4611cc9e40fb43eb08a686df"},
      {"full league", fixture::FullLeague().build(),
       "4aa07c12bfeebcef2c84d5723247be08a7d9f39fd887eb3078ae14f78d97402b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Scratch scratch;
    const ProcessRun program = RunProgram({"dump", scratch.write("league.sna", c.snapshot)});
    ASSERT_EQ(program.status, kSuccess) << program.err.toStdString();
    EXPECT_EQ(QCryptographicHash::hash(program.rawOut, QCryptographicHash::Sha256).toHex(),
              QByteArray(c.sha256));
  }
}

TEST(DumpCommand, RefusesWhatTheLoadRefuses) {
  SnapshotBuilder builder = SmallLeague();
  // Overwrites the signature the load looks for, so the file has the right size but is not
  // accepted.
  builder.signature(0, 0);
  const Scratch scratch;
  const QString file = scratch.write("other.sna", builder.build());
  const CliRun run = RunTool({"dump", file});
  EXPECT_EQ(run.status, kRefused);
  // A refusal prints no partial JSON: standard output stays empty and the error is a single line
  // that names the file.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quintrell: " + file + ": Not a Quintrell Snapshot!\n");
}

}  // namespace
}  // namespace quintrell::cli::testing
