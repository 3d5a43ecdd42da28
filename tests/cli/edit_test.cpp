// The Quintrell Editor — edit SNAPSHOT OUT OPERATION...
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "cli.h"
#include "cli_run.h"
#include "editing/attributes.h"
#include "editing/elements.h"
#include "editing/ground.h"
#include "editing/managed_team.h"
#include "editing/names.h"
#include "editing/repairs.h"
#include "editing/transfers.h"
#include "game.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

using fixture::PlayerSpec;
using fixture::SnapshotBuilder;

// The small league with 2 bytes free, a filled injury table, team 7 with exactly 14 players
// (slot 0 at strength 255, slot 1 at 0, the others 100) and team 8 with a full squad of 18.
SnapshotBuilder EditLeague() {
  SnapshotBuilder builder = SmallLeague();
  // The first and the last of the injury table's 24 bytes are set, so an edit that clears too
  // short a stretch leaves one of them behind.
  builder.bytesFree(2).poke(map::kInjuryTable, 9).poke(map::kInjuryTable + 23, 4);
  for (int i = 0; i < 14; ++i) {
    // Strength 255 has all four levels at 3 and strength 0 has them all at 0, the two ends at
    // which a step up or a step down is refused. 14 players is the fewest a club may have and
    // still give one away, so team 7 can do so once.
    const std::uint8_t strength = i == 0 ? 255 : i == 1 ? 0 : 100;
    builder.club(7).squad.push_back(PlayerSpec{
        .name = std::string("SEVEN ") + static_cast<char>('A' + i), .strength = strength});
  }
  // 18 players fill slots 0 to 17, which makes team 8 a destination without room.
  for (int i = 0; i < 18; ++i) {
    builder.club(8).squad.push_back(
        PlayerSpec{.name = std::string("EIGHT ") + static_cast<char>('A' + i)});
  }
  return builder;
}

// Copies the image into a vector, so it can be compared directly with the bytes read back from a
// saved file.
std::vector<std::uint8_t> Bytes(const GameImage& image) {
  return {image.bytes().begin(), image.bytes().end()};
}

// The bytes the window's edits leave: the core's functions applied to the loaded league.
std::vector<std::uint8_t> EditedByCore(const std::function<void(Game&)>& edits) {
  // Loads a new league on each call, so the edits of one case can't leak into the next. If the
  // core refuses an edit, the result is simply the unedited image, as the functions' return values
  // are dropped by the callers.
  Game game = LoadGame(EditLeague().image());
  edits(game);
  return Bytes(game.image);
}

// GoogleTest makes a new object of this class for each test, so each starts with its own folder,
// an `input.sna` in it and no `edited.sna`.
class EditCommand : public ::testing::Test {
 protected:
  // Must stay the first member: members are initialised in the order of their declaration, and the
  // two paths below are made from this folder.
  Scratch scratch;
  QString snapshot = scratch.write("input.sna", EditLeague().build());
  QString out = scratch.path("edited.sna");

  // Runs `edit` in-process from the fixture's snapshot to `out`. The operations and their
  // arguments follow as one flat list, as they would on the command line.
  CliRun Edit(const QStringList& operations) const {
    return RunTool(QStringList{"edit", snapshot, out} + operations);
  }
};

TEST_F(EditCommand, EachOperationWritesWhatTheCoreEditWrites) {
  // An operation as typed and the core call that has to leave the same bytes.
  struct Case {
    QStringList operation;
    std::function<void(Game&)> edit;
  };
  // Most arguments go to the core as they are, but two need care. A valuation is typed as the
  // value itself and handed to the core in fives, so 20 becomes 4. A repair is toggled in the
  // core, and the `false` says it is not in place yet, which makes the toggle the equivalent of
  // "on".
  const Case cases[] = {
      {{"club-name", "5", "town"}, [](Game& g) { (void)SetClubName(g, 5, "town"); }},
      {{"player-name", "1", "2", "jonestown"},
       [](Game& g) { (void)SetPlayerName(g, 1, 2, "jonestown"); }},
      {{"player-name", "1", "0", "AB"}, [](Game& g) { (void)SetPlayerName(g, 1, 0, "AB"); }},
      {{"colour", "1"}, [](Game& g) { (void)CycleClubColour(g, 1); }},
      {{"position", "1", "0", "7"}, [](Game& g) { (void)SetPlayerPosition(g, 1, 0, "7"); }},
      {{"strength", "1", "2", "200"}, [](Game& g) { (void)SetPlayerStrength(g, 1, 2, "200"); }},
      {{"step", "1", "2", "up"},
       [](Game& g) { (void)StepPlayerStrength(g, 1, 2, StepDirection::kUp); }},
      {{"step", "7", "0", "down"},
       [](Game& g) { (void)StepPlayerStrength(g, 7, 0, StepDirection::kDown); }},
      {{"wage-element", "1", "1", "3"}, [](Game& g) { (void)SetWageElement(g, 1, 1, 3); }},
      {{"wage-element", "3", "3", "255"}, [](Game& g) { (void)SetWageElement(g, 3, 3, 255); }},
      {{"valuation-element", "1", "2", "20"},
       [](Game& g) { (void)SetValuationElement(g, 1, 2, 4); }},
      {{"capacity", "1", "250"}, [](Game& g) { (void)SetGroundCapacity(g, 1, 250); }},
      {{"gate", "1", "65535"}, [](Game& g) { (void)SetAverageGate(g, 1, "65535"); }},
      {{"balance", "23", "16777215"}, [](Game& g) { (void)SetBalance(g, 23, "16777215"); }},
      {{"managed", "1"}, [](Game& g) { (void)SetManagedTeam(g, 1); }},
      {{"managed-balance", "99"}, [](Game& g) { (void)SetManagedBalance(g, "99"); }},
      {{"rating", "100"}, [](Game& g) { (void)SetManagerRating(g, "100"); }},
      {{"clear-injuries"}, [](Game& g) { ClearInjuries(g); }},
      {{"transfer", "7", "3", "1"}, [](Game& g) { (void)TransferPlayer(g, 7, 3, 1); }},
      {{"repair", "spelling", "on"},
       [](Game& g) { (void)ToggleRepair(g, Repair::kSpelling, false); }},
  };
  // Kept outside the loop, as each case is compared with it twice: the saved file must differ from
  // it and the input must not.
  const std::vector<std::uint8_t> original = EditLeague().build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation.join(' ').toStdString());
    const CliRun run = Edit(c.operation);
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    // The path written is all that goes to standard output, so a script can pick it up.
    EXPECT_EQ(run.out, out + "\n");
    EXPECT_EQ(run.err, "");
    const std::vector<std::uint8_t> saved = ReadBytes(out);
    EXPECT_EQ(saved, EditedByCore(c.edit));
    // Needed beside the comparison above: if the program and the core both did nothing, their
    // bytes would agree as well.
    EXPECT_NE(saved, original) << "the operation changed nothing";
    EXPECT_EQ(ReadBytes(snapshot), original) << "the snapshot read is not changed";
  }
}

// Bytes read straight from the saved file, beside what `dump` then reads back.
TEST_F(EditCommand, StoresTheGamesOwnBytes) {
  const Address team1 = SnapshotBuilder::teamRecordAddress(1);
  // `address` is a place in the game's memory, not in the file; the loop turns it into an offset.
  struct Case {
    QStringList operation;
    Address address;
    std::vector<std::uint8_t> bytes;
  };
  // Numbers are stored low byte first: 100 * 655 = 65,500 = 0xFFDC gives DC FF, and the three-byte
  // balance 1,234,567 = 0x12D687 gives 87 D6 12. Wage elements take one byte, so division 2 starts
  // 4 bytes in. Valuation elements take two, so division 2 starts at 8 and its element 3 lies 6
  // further on, where 2,500 = 0x09C4 is kept as C4 09. The managed balance goes to team 5, the
  // club managed in this league.
  const Case cases[] = {
      {{"rating", "100"}, map::kManagerRating, {0xDC, 0xFF}},  // 65,500
      {{"rating", "1"}, map::kManagerRating, {0x8F, 0x02}},    // 655
      {{"balance", "23", "1234567"},
       SnapshotBuilder::teamRecordAddress(23) + team_record::kBalance,
       {0x87, 0xD6, 0x12}},
      {{"managed-balance", "16777215"},
       SnapshotBuilder::teamRecordAddress(5) + team_record::kBalance,
       {0xFF, 0xFF, 0xFF}},
      {{"capacity", "1", "250"}, team1 + team_record::kCapacity, {250}},
      {{"gate", "1", "65535"}, team1 + team_record::kAverageGate, {0xFF, 0xFF}},
      {{"colour", "1"}, team1 + team_record::kColour, {0x40}},  // 0x47: ink 7 wraps to 0
      {{"valuation-element", "2", "3", "2500"}, map::kValuationElements + 8 + 6, {0xC4, 0x09}},
      {{"wage-element", "2", "0", "1"}, map::kWageElements + 4, {1}},
      // McSMITH (N = 5), injured at position 3 (0x83): the injured bit is cleared.
      {{"position", "1", "0", "7"}, EditLeague().playerAddress(1, 0) + 5 + 1, {0x07}},
      {{"repair", "printing", "on"}, map::kPrintingRepairMarker, {0x21}},
      {{"repair", "job-offer", "on"}, map::kJobOfferRepairMarker, {0x24}},
      {{"clear-injuries"}, map::kInjuryTable, std::vector<std::uint8_t>(24, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation.join(' ').toStdString());
    ASSERT_EQ(Edit(c.operation).status, kSuccess);
    const std::vector<std::uint8_t> saved = ReadBytes(out);
    const std::size_t offset = c.address - map::kOffsetBase;
    // Checked with ASSERT because the iterators below must not be moved past the end of a file
    // that came out too short.
    ASSERT_LE(offset + c.bytes.size(), saved.size());
    EXPECT_EQ(std::vector<std::uint8_t>(
                  saved.begin() + static_cast<std::ptrdiff_t>(offset),
                  saved.begin() + static_cast<std::ptrdiff_t>(offset + c.bytes.size())),
              c.bytes);
  }
}

TEST_F(EditCommand, NamesArriveAsUtf8AndAreStoredAsTheWindowStoresThem) {
  struct Case {
    QString text;
    const char* dumped;
  };
  // Letters are stored as capitals, apart from the lower-case c: "city" comes back as "cITY",
  // while "Cup" with its capital C comes back as "CUP".
  const Case cases[] = {
      {"town", "TOWN"},
      {"city", "cITY"},  // a lower-case c keeps a code of its own
      {QString::fromUtf8("Cup \xC2\xA3"), "CUP \xC2\xA3"},
      {"O'NEILL-ST. X", "O'NEILL-ST. X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dumped);
    // Both names are set in one run, so the club's and the player's go through the same path from
    // argument to file. "mcdonald" shows the lower-case c inside a name.
    ASSERT_EQ(Edit({"club-name", "5", c.text, "player-name", "1", "0", "mcdonald"}).status,
              kSuccess);
    const CliRun dump = RunTool({"dump", out});
    ASSERT_EQ(dump.status, kSuccess);
    const QJsonArray teams = QJsonDocument::fromJson(dump.out.toUtf8())["teams"].toArray();
    // Element 4 is team 5, as the array starts at team 1.
    EXPECT_EQ(teams.at(4)["name"].toString(), QString::fromUtf8(c.dumped));
    EXPECT_EQ(teams.at(0)["squad"].toArray().at(0)["name"].toString(), "McDONALD");
  }
}

TEST_F(EditCommand, AppliesTheOperationsInOrder) {
  struct Case {
    QStringList operations;
    std::function<void(Game&)> edits;
  };
  // These cases depend on what came before in the same run. Team 23 has one player, in slot 0, so
  // the newcomer lands in slot 1 and is renamed there. Wage element 2 may not pass element 3,
  // which starts at 4: it can reach 9 only because element 3 was raised to 9 first. After "managed
  // 7" the managed balance is team 7's, so 600 replaces the 500 just written.
  const Case cases[] = {
      // The rename moves team 7's records up by two bytes; the transfer moves the moved pointer.
      {{"player-name", "1", "2", "JONESTOWN", "transfer", "7", "13", "1"},
       [](Game& g) {
         (void)SetPlayerName(g, 1, 2, "JONESTOWN");
         (void)TransferPlayer(g, 7, 13, 1);
       }},
      // The player who left is renamed at his new club.
      {{"transfer", "7", "0", "23", "player-name", "23", "1", "NEWCOMER"},
       [](Game& g) {
         (void)TransferPlayer(g, 7, 0, 23);
         (void)SetPlayerName(g, 23, 1, "NEWCOMER");
       }},
      {{"colour", "1", "colour", "1"},
       [](Game& g) {
         (void)CycleClubColour(g, 1);
         (void)CycleClubColour(g, 1);
       }},
      {{"managed", "7", "balance", "7", "500", "managed-balance", "600"},
       [](Game& g) {
         (void)SetManagedTeam(g, 7);
         (void)SetBalance(g, 7, "500");
         (void)SetManagedBalance(g, "600");
       }},
      {{"wage-element", "1", "3", "9", "wage-element", "1", "2", "9"},
       [](Game& g) {
         (void)SetWageElement(g, 1, 3, 9);
         (void)SetWageElement(g, 1, 2, 9);
       }},
      // The Fixes marks are kept from one operation to the next.
      {{"repair", "printing", "on", "repair", "printing", "on"},
       [](Game& g) { (void)ToggleRepair(g, Repair::kPrinting, false); }},
      {{"repair", "printing", "on", "repair", "printing", "off"}, [](Game&) {}},
      {{"repair", "spelling", "off"}, [](Game&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operations.join(' ').toStdString());
    const CliRun run = Edit(c.operations);
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    // Where the core's side is an empty function, the run must still succeed and write an
    // unchanged copy of the league.
    EXPECT_EQ(ReadBytes(out), EditedByCore(c.edits));
  }
}

// A repair found in place at load is marked, so "on" changes nothing and "off" takes it out.
TEST_F(EditCommand, TheFixesMarksStartFromTheImage) {
  // The marker byte is all that is set, which is enough for the repair to count as in place when
  // the snapshot is loaded.
  SnapshotBuilder repaired = EditLeague();
  repaired.poke(map::kPrintingRepairMarker, 0x21);
  const QString input = scratch.write("repaired.sna", repaired.build());
  // The edit is a toggle underneath, so without the mark taken from the image this "on" would go
  // wrong: it has to be recognised as already done.
  ASSERT_EQ(RunTool({"edit", input, out, "repair", "printing", "on"}).status, kSuccess);
  EXPECT_EQ(ReadBytes(out), repaired.build());
  ASSERT_EQ(RunTool({"edit", input, out, "repair", "printing", "off"}).status, kSuccess);
  // The input has 0x21 at the marker, so the 0x2A can't have been kept from that byte; taking the
  // repair out has to supply it.
  EXPECT_EQ(ReadBytes(out)[map::kPrintingRepairMarker - map::kOffsetBase], 0x2A);
}

TEST_F(EditCommand, AnOperationTheWindowWouldNotCarryOutWritesNothing) {
  // Operations that are well formed, with team and slot numbers in range, but which the loaded
  // league or the limits of the edit do not allow.
  struct Case {
    QStringList operations;
    const char* message;  // the whole line, without its end
  };
  // The message repeats the operation. An argument that is empty or has a blank, a control
  // character or a sign such as / in it is put in quotes, and control characters appear as \x0A,
  // so the message stays on one line. The arrows of an element stop at its neighbours: with wages
  // 1, 2, 3, 4, element 1 reaches 1..3, element 0 goes down to 1 and element 3 up to 255.
  // JONESTOWNER needs 3 bytes where 2 are free; JONESTOWN, which needs 2, is accepted elsewhere.
  const Case cases[] = {
      {{"club-name", "5", "ROVERS 2"},
       "club-name 5 \"ROVERS 2\": the name has a character that is not allowed (\"2\"; digits "
       "and signs other than ' - . are refused); nothing was written."},
      {{"player-name", "1", "0", QString::fromUtf8("STAR \xE2\x98\x85")},
       "player-name 1 0 \"STAR \xE2\x98\x85\": the name has a character that is not allowed "
       "(\"\xE2\x98\x85\"; digits and signs other than ' - . are refused); nothing was written."},
      {{"club-name", "5", ""}, "club-name 5 \"\": the name is empty; nothing was written."},
      {{"club-name", "5", "A\n"},
       "club-name 5 \"A\\x0A\": the name has a character that is not allowed (\"\\x0A\"; digits "
       "and signs other than ' - . are refused); nothing was written."},
      {{"club-name", "5", "A\tB"},
       "club-name 5 \"A\\x09B\": the name has a character that is not allowed (\"\\x09\"; digits "
       "and signs other than ' - . are refused); nothing was written."},
      {{"player-name", "1", "0", ""},
       "player-name 1 0 \"\": the name is empty; nothing was written."},
      {{"club-name", "5", "ABCDEFGHIJKLMNOPQ"},
       "club-name 5 ABCDEFGHIJKLMNOPQ: the name has 17 characters and its box holds at most 16; "
       "nothing was written."},
      {{"player-name", "1", "0", "ABCDEFGHIJKLM"},
       "player-name 1 0 ABCDEFGHIJKLM: the name has 13 characters and its box holds at most 12; "
       "nothing was written."},
      {{"player-name", "1", "1", "SMITH"},
       "player-name 1 1 SMITH: there is no player in slot 1 of team 1; nothing was written."},
      {{"player-name", "1", "2", "JONESTOWNER"},
       "player-name 1 2 JONESTOWNER: the player pool has no room for the longer name: it needs 3 "
       "bytes more and has 2 bytes free; nothing was written."},
      {{"position", "1", "0", "12"}, "position 1 0 12: 12 is outside 1..11; nothing was written."},
      {{"position", "1", "0", "0"}, "position 1 0 0: 0 is outside 1..11; nothing was written."},
      {{"position", "1", "0", ""}, "position 1 0 \"\": the value is empty; nothing was written."},
      {{"position", "1", "0", "x7"},
       "position 1 0 x7: \"x7\" is not a whole number; nothing was written."},
      {{"position", "1", "1", "5"},
       "position 1 1 5: there is no player in slot 1 of team 1; nothing was written."},
      {{"strength", "1", "0", "256"},
       "strength 1 0 256: 256 is outside 0..255; nothing was written."},
      {{"strength", "1", "1", "5"},
       "strength 1 1 5: there is no player in slot 1 of team 1; nothing was written."},
      {{"step", "7", "0", "up"},
       "step 7 0 up: every strength level of the player is already 3; nothing was written."},
      {{"step", "7", "1", "down"},
       "step 7 1 down: every strength level of the player is already 0; nothing was written."},
      {{"step", "1", "1", "up"},
       "step 1 1 up: there is no player in slot 1 of team 1; nothing was written."},
      {{"wage-element", "1", "1", "4"},
       "wage-element 1 1 4: the wage arrows of this element reach only 1..3, not \"4\"; nothing "
       "was written."},
      {{"wage-element", "1", "0", "0"},
       "wage-element 1 0 0: the wage arrows of this element reach only 1..2, not \"0\"; nothing "
       "was written."},
      {{"wage-element", "1", "3", "256"},
       "wage-element 1 3 256: the wage arrows of this element reach only 3..255, not \"256\"; "
       "nothing was written."},
      {{"valuation-element", "1", "1", "20"},
       "valuation-element 1 1 20: the valuation arrows of this element reach only 5..15, not "
       "\"20\"; nothing was written."},
      {{"valuation-element", "1", "1", "12"},
       "valuation-element 1 1 12: 12 is not a multiple of 5, which the valuation arrows store; "
       "nothing was written."},
      {{"capacity", "1", "0"},
       "capacity 1 0: the ground arrows reach only 1..250, not \"0\"; nothing was written."},
      {{"capacity", "1", "251"},
       "capacity 1 251: the ground arrows reach only 1..250, not \"251\"; nothing was written."},
      {{"gate", "1", "65536"}, "gate 1 65536: 65536 is outside 1..65535; nothing was written."},
      {{"balance", "1", "16777216"},
       "balance 1 16777216: 16777216 is outside 1..16777215; nothing was written."},
      {{"balance", "1", "0"}, "balance 1 0: 0 is outside 1..16777215; nothing was written."},
      {{"managed-balance", "0"},
       "managed-balance 0: 0 is outside 1..16777215; nothing was written."},
      {{"managed-balance", "n/a"},
       "managed-balance \"n/a\": \"n/a\" is not a whole number; nothing was written."},
      {{"rating", "0"}, "rating 0: 0 is outside 1..100; nothing was written."},
      {{"rating", "101"}, "rating 101: 101 is outside 1..100; nothing was written."},
      {{"transfer", "1", "0", "12"},
       "transfer 1 0 12: team 1 has 2 players, and a club needs at least 14 to give one away; "
       "nothing was written."},
      {{"transfer", "7", "15", "12"},
       "transfer 7 15 12: there is no player in slot 15 of team 7; nothing was written."},
      {{"transfer", "7", "0", "7"},
       "transfer 7 0 7: the player is already at team 7; nothing was written."},
      {{"transfer", "7", "0", "8"},
       "transfer 7 0 8: team 8 has no empty squad slot; nothing was written."},
      // Team 12 renamed as team 3: the window's list offers the name once, for team 3.
      {{"club-name", "12", "CLUB C", "transfer", "7", "0", "12"},
       "transfer 7 0 12: team 12 has the same name as team 3, which the window's list of "
       "destinations would pick instead; nothing was written."},
      // Team 7 gives one player away and is left with 13.
      {{"transfer", "7", "0", "1", "transfer", "7", "2", "1"},
       "transfer 7 2 1: team 7 has 13 players, and a club needs at least 14 to give one away; "
       "nothing was written."},
      {{"colour", "1", "rating", "0"}, "rating 0: 0 is outside 1..100; nothing was written."},
  };
  // Ten bytes that can't be mistaken for a snapshot, so any write to OUT would show.
  const std::vector<std::uint8_t> old(10, 0x55);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operations.join(' ').toStdString());
    // Put back for each case, so a file spoilt by one case does not make the later ones fail too.
    scratch.write("edited.sna", old);
    // The operations are all or nothing. In the last case the colour change is valid, but the
    // rating after it is refused and the colour is not saved either; the second of two transfers
    // is judged by the squad the first one left.
    const CliRun run = Edit(c.operations);
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "");
    // Converted from UTF-8 because one of the messages repeats a star that is outside ASCII.
    EXPECT_EQ(run.err, "quintrell: " + QString::fromUtf8(c.message) + "\n");
    EXPECT_EQ(ReadBytes(out), old) << "an existing OUT is left as it was";
    // The exact list of files also shows that no temporary file is left in the folder.
    EXPECT_EQ(scratch.files(), (QStringList{"edited.sna", "input.sna"}));
  }
}

// A record past the pool's end leaves no bytes free: the refusal says so instead of giving a
// negative count.
TEST_F(EditCommand, ALongerNameInADamagedPoolIsRefusedSayingWhy) {
  // A negative count puts the last record 214 bytes past the pool's end. The same name on the
  // sound league is refused for want of 3 bytes, so the wording is what tells the two causes
  // apart.
  const QString damaged = scratch.write("damaged.sna", EditLeague().bytesFree(-214).build());
  const CliRun run = RunTool({"edit", damaged, out, "player-name", "1", "2", "JONESTOWNER"});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(
      run.err,
      "quintrell: player-name 1 2 JONESTOWNER: the player pool has no room for the longer name: a "
      "player record runs 214 bytes past the pool's end (a damaged snapshot), so no name "
      "can be made longer; nothing was written.\n");
  // OUT did not exist before this run, and a refusal must not create it.
  EXPECT_EQ(scratch.files(), (QStringList{"damaged.sna", "input.sna"}));
}

TEST_F(EditCommand, NoClubManagedRefusesTheManagedBalance) {
  SnapshotBuilder unmanaged = EditLeague();
  // Team number 0 stands for no club, so there is no record in which a managed balance could be
  // stored.
  unmanaged.managedTeam(0);
  const QString input = scratch.write("unmanaged.sna", unmanaged.build());
  const CliRun run = RunTool({"edit", input, out, "managed-balance", "500"});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.err, "quintrell: managed-balance 500: no club is managed; nothing was written.\n");
  EXPECT_FALSE(QFile::exists(out));
  // With no club managed the rating is still written, as the window writes it.
  ASSERT_EQ(RunTool({"edit", input, out, "rating", "50"}).status, kSuccess);
  // The low byte comes first in memory, so the byte at the address itself is 0xEE.
  EXPECT_EQ(ReadBytes(out)[map::kManagerRating - map::kOffsetBase], 0xEE);  // 32,750 = 0x7FEE
}

// Team 9's entry of the team pointer table leads to the last bytes of memory.
TEST_F(EditCommand, ARecordOutsideMemoryIsRefusedNotFollowed) {
  SnapshotBuilder damaged = EditLeague();
  // Entries are two bytes and start with team 1, so team 9's is 16 bytes in. From 0xFFF8 only
  // eight bytes remain up to 0xFFFF, too few for a club's record.
  damaged.poke16(map::kTeamPointerTable + 2 * 8, 0xFFF8);
  const QString input = scratch.write("damaged.sna", damaged.build());
  struct Case {
    QStringList operations;
    const char* message;
  };
  // The edits reach the record in different ways, so each has to notice the bad pointer for
  // itself. The gate reports the field as outside memory, the others the record as a whole.
  const Case cases[] = {
      {{"colour", "9"},
       "colour 9: the club's record lies outside memory (a damaged snapshot); nothing was "
       "written."},
      {{"club-name", "9", "TOWN"},
       "club-name 9 TOWN: the club's record lies outside memory (a damaged snapshot); nothing "
       "was written."},
      {{"managed", "9"},
       "managed 9: the club's record lies outside memory (a damaged snapshot); nothing was "
       "written."},
      {{"gate", "9", "100"},
       "gate 9 100: the field lies outside memory (a damaged snapshot); nothing was written."},
      {{"capacity", "9", "10"},
       "capacity 9 10: the club's record lies outside memory (a damaged snapshot); nothing was "
       "written."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operations.join(' ').toStdString());
    const CliRun run = RunTool(QStringList{"edit", input, out} + c.operations);
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.err, "quintrell: " + QString::fromUtf8(c.message) + "\n");
    // `out` is never created here, so one case can't hide a write made by another.
    EXPECT_FALSE(QFile::exists(out));
  }
}

TEST_F(EditCommand, ArgumentsOutsideTheirRangesAreRefusedBeforeTheSnapshotIsRead) {
  struct Case {
    QStringList operations;
    const char* message;
  };
  // The numbers must be plain digits, so "+5" is refused although it would convert to a valid
  // team. 4294967296 is 2 to the power of 32, which cut down to 32 bits would be 0 and pass for a
  // real slot. Words are matched by case, so "ON" is not "on". The last case has its mistake in
  // the second operation: the whole list is checked before any of it is carried out.
  const Case cases[] = {
      {{"colour", "67"}, "colour 67: TEAM must be a team number from 1 to 66, not \"67\""},
      {{"colour", "0"}, "colour 0: TEAM must be a team number from 1 to 66, not \"0\""},
      {{"colour", "+5"}, "colour +5: TEAM must be a team number from 1 to 66, not \"+5\""},
      {{"managed", "99999999999"},
       "managed 99999999999: TEAM must be a team number from 1 to 66, not \"99999999999\""},
      {{"position", "1", "18", "5"},
       "position 1 18 5: SLOT must be a squad slot from 0 to 17, not \"18\""},
      // Ten digits, too many for an int, where the lowest value is 0: not slot 0.
      {{"position", "1", "4294967296", "5"},
       "position 1 4294967296 5: SLOT must be a squad slot from 0 to 17, not \"4294967296\""},
      {{"transfer", "7", "0", "X"},
       "transfer 7 0 X: DESTINATION must be a team number from 1 to 66, not \"X\""},
      {{"wage-element", "4", "0", "1"},
       "wage-element 4 0 1: DIVISION must be a division from 1 to 3, not \"4\""},
      {{"valuation-element", "1", "4", "5"},
       "valuation-element 1 4 5: K must be an element from 0 to 3, not \"4\""},
      {{"step", "1", "0", "sideways"},
       "step 1 0 sideways: the argument must be \"up\" or \"down\", not \"sideways\""},
      {{"repair", "typing", "on"},
       "repair typing on: the argument must be \"printing\", \"job-offer\" or \"spelling\", not "
       "\"typing\""},
      {{"repair", "printing", "ON"},
       "repair printing ON: the argument must be \"on\" or \"off\", not \"ON\""},
      {{"colour", "1", "colour", "67"},
       "colour 67: TEAM must be a team number from 1 to 66, not \"67\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operations.join(' ').toStdString());
    // The input does not exist. An error about the argument, and not about the file, proves that
    // the arguments are checked first.
    const CliRun run =
        RunTool(QStringList{"edit", scratch.path("missing.sna"), out} + c.operations);
    // A value out of range is a refusal, not a usage error: the operation and the number of its
    // arguments were right.
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.err, "quintrell: " + QString::fromUtf8(c.message) + "\n");
    EXPECT_FALSE(QFile::exists(out));
  }
}

TEST_F(EditCommand, AnUnknownOperationOrAMissingArgumentIsAUsageError) {
  // Here the command line can't be split into operations at all. The list is empty, a name is
  // unknown or in the wrong case, or arguments run out before the operation has what it needs.
  // "clear-injuries" takes no argument, so the "now" after it is read as the next operation, which
  // does not exist.
  const QStringList cases[] = {
      {},
      {"frob"},
      {""},
      {"colour"},
      {"club-name", "5"},
      {"colour", "1", "player-name", "1", "0"},
      {"clear-injuries", "now"},
      {"Colour", "1"},
      {"reorder", "1", "0"},
  };
  for (const QStringList& operations : cases) {
    SCOPED_TRACE(operations.join(' ').toStdString());
    const CliRun run = Edit(operations);
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.startsWith("quintrell: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith("\nTry 'quintrell edit --help'.\n")) << run.err.toStdString();
    // Two lines exactly: what is wrong, then the pointer to the help.
    EXPECT_EQ(run.err.count('\n'), 2);
    EXPECT_FALSE(QFile::exists(out));
  }
  // The same holds when OUT itself is missing and not just the operations.
  EXPECT_EQ(RunTool({"edit", snapshot}).status, kUsageError);
}

// The name written may differ from the one chosen, so both are listed.
TEST_F(EditCommand, SavesUnderTheSnapshotSavesNameRule) {
  struct Case {
    const char* chosen;
    const char* written;  // nullptr: refused
  };
  // The name is cut at its first dot and ".sna" is put after it: "league.old.sna" is saved as
  // "league.sna". The ending must be all small or all capital letters, and is written small either
  // way, so "Game.SNA" passes and "edited.Sna" does not. A name with nothing before the ending is
  // refused, and a folder that does not exist is not created.
  const Case cases[] = {
      {"edited.sna", "edited.sna"},
      {"league.old.sna", "league.sna"},
      {"Game.SNA", "Game.sna"},
      {"edited.txt", nullptr},
      {"edited.Sna", nullptr},
      {"edited", nullptr},
      {".sna", nullptr},
      {"missing/edited.sna", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // A folder of its own for each case, in place of the fixture's, so the list of files shows
    // what this run alone has left.
    const Scratch folder;
    const QString input = folder.write("input.sna", EditLeague().build());
    const CliRun run = RunTool({"edit", input, folder.path(c.chosen), "colour", "1"});
    if (c.written == nullptr) {
      EXPECT_EQ(run.status, kRefused);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
      // The wording differs with the reason, so the test asks just for one line that contains the
      // name the user gave.
      EXPECT_TRUE(run.err.contains(c.chosen)) << run.err.toStdString();
      EXPECT_EQ(folder.files(), QStringList{"input.sna"});
      continue;
    }
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    // The path printed is the one really written, not the one typed; a caller has to use it to
    // find the file.
    EXPECT_EQ(run.out, folder.path(c.written) + "\n");
    EXPECT_EQ(ReadBytes(folder.path(c.written)),
              EditedByCore([](Game& g) { (void)CycleClubColour(g, 1); }));
  }
}

TEST_F(EditCommand, ReplacesAnExistingOutOrTheSnapshotItself) {
  // A ten-byte file stands in the way; the saved snapshot has to replace it completely.
  scratch.write("edited.sna", std::vector<std::uint8_t>(10, 0x55));
  ASSERT_EQ(Edit({"colour", "1"}).status, kSuccess);
  const std::vector<std::uint8_t> once = EditedByCore([](Game& g) { (void)CycleClubColour(g, 1); });
  EXPECT_EQ(ReadBytes(out), once);

  // Input and output are the same file, so the league must be read in full before the file is
  // replaced. The first run wrote only to `out`, so this one starts from the unedited league again
  // and must end with the colour moved on once, not twice.
  ASSERT_EQ(RunTool({"edit", snapshot, snapshot, "colour", "1"}).status, kSuccess);
  EXPECT_EQ(ReadBytes(snapshot), once);
  // Neither run leaves a temporary file beside the two snapshots.
  EXPECT_EQ(scratch.files(), (QStringList{"edited.sna", "input.sna"}));
}

TEST_F(EditCommand, RefusesASnapshotTheLoadRefuses) {
  std::vector<std::uint8_t> shortBytes = EditLeague().build();
  // Cut to 1,000 bytes, far less than a snapshot needs, while the second input does not exist at
  // all. Both have to end in the same way: a refusal of one line and no OUT.
  shortBytes.resize(1000);
  const QString shortFile = scratch.write("short.sna", shortBytes);
  const QString missing = scratch.path("missing.sna");
  for (const QString& input : {shortFile, missing}) {
    SCOPED_TRACE(input.toStdString());
    const CliRun run = RunTool({"edit", input, out, "colour", "1"});
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(out));
  }
  // Just the start of the line is compared, as far as the path; the reason that follows is left
  // open.
  EXPECT_TRUE(RunTool({"edit", missing, out, "colour", "1"})
                  .err.startsWith("quintrell: " + missing + ": "));
}

}  // namespace
}  // namespace quintrell::cli::testing
