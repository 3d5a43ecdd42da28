// The Quintrell Editor — dump, view, tape and edit over damaged files: every refusal is one
// plain line with nothing written, and whatever is written is what the window's edits and
// export make of the file.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <random>
#include <variant>

#include "cli.h"
#include "cli_run.h"
#include "files/snapshot.h"
#include "files/tape.h"
#include "fixture/edit_script.h"
#include "fixture/snapshot_builder.h"
#include "game.h"

namespace quintrell::cli::testing {
namespace {

using fixture::Edit;
using fixture::EditKind;
using fixture::SnapshotBuilder;
using Bytes = std::vector<std::uint8_t>;

// Feeds damaged snapshots to dump, view, tape and edit and holds the tool to what the core does
// with the same bytes. DamagedFiles makes the inputs, and the fixture writes each one to a scratch
// folder and also loads it directly through the core. When the core refuses the bytes, every
// command must refuse as well; otherwise the output is compared with the result of the core's own
// calls. No expectation is tied to a particular damaged file, so a new entry in the list needs no
// new test.
constexpr std::size_t Offset(Address address) {
  return address - map::kOffsetBase;
}

// The builder is taken by value, so the pokes change this function's copy.
Bytes WithPokes(SnapshotBuilder builder, std::initializer_list<std::pair<Address, int>> pokes) {
  for (const auto& [address, value] : pokes)
    builder.poke(address, static_cast<std::uint8_t>(value));
  return builder.build();
}

// Only one signature byte is set afterwards; the other keeps the fill value.
Bytes Filled(std::uint8_t value) {
  Bytes bytes(map::kSnapshotSize, value);
  bytes[Offset(map::kSignatureM)] = map::kSignatureMValue;
  return bytes;
}

Bytes RandomBytes() {
  // The seed is fixed and the standard defines this generator's sequence, so a failure repeats
  // with the same bytes on every platform.
  std::mt19937 random(4711);
  Bytes bytes(map::kSnapshotSize);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  bytes[Offset(map::kSignatureA)] = map::kSignatureAValue;
  return bytes;
}

Bytes EveryTeamAt(Address record) {
  SnapshotBuilder builder = fixture::DemoLeague();
  for (int team = 0; team < map::kTeams; ++team) {
    // Entries are two bytes wide, so index 3 is written at table + 6. All teams end up sharing one
    // record address: from 0xFFF0 only 16 bytes remain before the end of the 64K address space.
    builder.poke16(map::kTeamPointerTable + 2u * team, static_cast<std::uint16_t>(record));
  }
  return builder.build();
}

// Team 1's squad: pointers at the top of memory, below it, into another record and past the
// pool's end; name lengths of 0 and 255.
Bytes BrokenSquad() {
  SnapshotBuilder builder = fixture::DemoLeague();
  const Address squad = SnapshotBuilder::teamRecordAddress(1) + team_record::kSquad;
  const Address other = builder.playerAddress(2, 0);
  // Squad pointers are two bytes each, so squad, squad + 2, squad + 4 and squad + 6 are slots 0 to
  // 3.
  builder.poke16(squad, 0xFFFE).poke16(squad + 2, 0x0001);
  // One byte past the start of a real record, so that the bytes read there are out of step with
  // its fields.
  builder.poke16(squad + 4, static_cast<std::uint16_t>(other + 1));
  builder.poke16(squad + 6, map::kPlayerPoolEnd - 2);
  // Slots 4 and 5 keep their proper pointers; the first byte of each record, its name length, is
  // what gets damaged.
  builder.poke(builder.playerAddress(1, 4), 0).poke(builder.playerAddress(1, 5), 255);
  return builder.build();
}

struct DamagedFile {
  // Also the name of the test instance, so it must be unique and hold only letters, digits and
  // underscores.
  const char* title;
  Bytes bytes;
};

std::vector<DamagedFile> DamagedFiles() {
  Bytes oneShort = fixture::DemoLeague().build();
  oneShort.pop_back();
  return {
      {"Empty", {}},
      {"OneByteShort", oneShort},
      {"NotTheGame", fixture::DemoLeague().signature(0, 0).build()},
      {"OnlyTheSignature", Filled(0)},
      {"EveryByteFF", Filled(0xFF)},
      {"RandomBytes", RandomBytes()},
      {"RecordsRunningOffTheTop", EveryTeamAt(0xFFF0)},
      {"RecordsAtAddress0", EveryTeamAt(0)},
      {"BrokenSquad", BrokenSquad()},
      {"ScoutTextsAndElementsOfFF",
       WithPokes(fixture::DemoLeague(), {{map::kScoutTextsFirst, 0xFF},
                                         {map::kScoutTextsLast, 0xFF},
                                         {map::kWageElements, 0xFF},
                                         {map::kValuationElements, 0xFF}})},
  };
}

// An edit as the command line gives it and as the core applies it.
struct Operation {
  // The words that follow "edit IN OUT" on the command line. They and the Edit beside them must
  // describe the same change, or the comparison with the core means nothing.
  QStringList words;
  Edit edit;
};

std::vector<Operation> Operations() {
  using enum EditKind;
  // The field `other` depends on the kind: 0 is "up" for the step, 2 is the receiving team of the
  // transfer, and 1 is "on" for the repair, whose slot 2 stands for "spelling".
  return {
      {{"colour", "1"}, Edit{.kind = kColour, .team = 1}},
      {{"club-name", "1", "ROVERS"}, Edit{.kind = kClubName, .team = 1, .text = "ROVERS"}},
      {{"player-name", "1", "0", "LONGERNAMEX"},
       Edit{.kind = kPlayerName, .team = 1, .slot = 0, .text = "LONGERNAMEX"}},
      {{"player-name", "1", "5", "A"},
       Edit{.kind = kPlayerName, .team = 1, .slot = 5, .text = "A"}},
      {{"strength", "1", "3", "99"}, Edit{.kind = kStrength, .team = 1, .slot = 3, .text = "99"}},
      {{"step", "1", "6", "up"}, Edit{.kind = kStep, .team = 1, .slot = 6, .other = 0}},
      {{"capacity", "1", "10"}, Edit{.kind = kCapacity, .team = 1, .text = "10"}},
      {{"balance", "66", "5"}, Edit{.kind = kBalance, .team = 66, .text = "5"}},
      {{"managed", "1"}, Edit{.kind = kManaged, .team = 1}},
      {{"managed-balance", "7"}, Edit{.kind = kManagedBalance, .text = "7"}},
      {{"transfer", "1", "7", "2"}, Edit{.kind = kTransfer, .team = 1, .slot = 7, .other = 2}},
      {{"clear-injuries"}, Edit{.kind = kClearInjuries}},
      {{"repair", "spelling", "on"}, Edit{.kind = kRepair, .slot = 2, .other = 1}},
  };
}

// Gives nullopt when the core refuses the bytes, which the tests take as the sign that the tool
// must refuse them too.
std::optional<Game> Loaded(const Bytes& bytes) {
  auto accepted = AcceptSnapshot(bytes);
  if (!std::holds_alternative<GameImage>(accepted)) return std::nullopt;
  return LoadGame(std::get<GameImage>(std::move(accepted)));
}

// A refusal: status 1, one line, nothing printed, nothing written.
void ExpectRefused(const CliRun& run, const Scratch& scratch) {
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  EXPECT_TRUE(run.err.endsWith('\n'));
  EXPECT_EQ(scratch.files(), QStringList{"in.sna"});
}

class DamagedFileTest : public ::testing::TestWithParam<DamagedFile> {
 protected:
  // Members are initialised in this order: the folder has to exist before `input` writes into it.
  // Each test gets a fresh fixture and so an empty folder.
  Scratch scratch;
  QString input = scratch.write("in.sna", GetParam().bytes);
  std::optional<Game> game = Loaded(GetParam().bytes);
};

TEST_P(DamagedFileTest, DumpAndViewShowAnAcceptedFileAndRefuseAnotherInOneLine) {
  const CliRun dump = RunTool({"dump", input});
  if (!game) {
    ExpectRefused(dump, scratch);
  } else {
    ASSERT_EQ(dump.status, kSuccess) << dump.err.toStdString();
    const QJsonDocument json = QJsonDocument::fromJson(dump.out.toUtf8());
    // Every team must appear in the list, even when its record or squad pointers are broken.
    EXPECT_EQ(json["teams"].toArray().size(), map::kTeams);
  }
  for (const char* team : {"1", "66"}) {
    const CliRun view = RunTool({"view", input, team});
    if (!game) {
      ExpectRefused(view, scratch);
      continue;
    }
    ASSERT_EQ(view.status, kSuccess) << view.err.toStdString();
    EXPECT_TRUE(view.out.startsWith("Edit1=")) << team;
  }
}

TEST_P(DamagedFileTest, TapeWritesTheWindowsExportOrNothing) {
  const CliRun run = RunTool(
      {"tape", input, "CUP", scratch.path("cup.tap"), "--snapshot", scratch.path("out.sna")});
  if (!game) return ExpectRefused(run, scratch);
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  // A copy takes the tape name, and both expected files come from it: the tape is exported after
  // the name is written, and the saved snapshot carries the name as well.
  GameImage image = game->image;
  WriteTapeName(image, PadTapeName("CUP"));
  EXPECT_EQ(ReadBytes(scratch.path("cup.tap")), ExportDataTape(image));
  EXPECT_TRUE(std::ranges::equal(ReadBytes(scratch.path("out.sna")), image.bytes()));
}

// Each operation alone: carried out by the tool exactly when the core carries it out, and then
// the file written holds what the core made of the image.
TEST_P(DamagedFileTest, EditWritesWhatTheCoreMakesOfTheFileOrRefusesInOneLine) {
  for (const Operation& operation : Operations()) {
    SCOPED_TRACE(operation.words.join(' ').toStdString());
    const QString out = scratch.path("out.sna");
    const CliRun run = RunTool(QStringList{"edit", input, out} + operation.words);
    if (!game) {
      ExpectRefused(run, scratch);
      continue;
    }
    // A fresh copy for each operation, so that edits do not add up: the tool also starts from the
    // unchanged input every time.
    Game edited = *game;
    fixture::EditSession session(edited);
    // The core may turn down an edit on a file it accepted. The tool must then refuse too, and its
    // sentence must say that nothing was written.
    if (!fixture::ApplyEdit(session, operation.edit)) {
      ExpectRefused(run, scratch);
      EXPECT_TRUE(run.err.endsWith("; nothing was written.\n")) << run.err.toStdString();
      continue;
    }
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    EXPECT_TRUE(std::ranges::equal(ReadBytes(out), edited.image.bytes()));
    // Without this the next refused operation would find out.sna beside in.sna, and ExpectRefused
    // would fail.
    QFile::remove(out);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(DamagedFiles()),
                         [](const auto& file) { return std::string(file.param.title); });

// With an operation that changes nothing (a Fixes mark already off), edit saves the file it
// loaded byte for byte (its first 49,179 bytes).
TEST(SavedWithoutAnEdit, IsTheFileThatWasLoaded) {
  const Scratch scratch;
  Bytes league = fixture::DemoLeague().build();
  Bytes longer = league;
  // The 50 bytes after the game are not carried over: both rounds must save exactly `league`.
  longer.insert(longer.end(), 50, 0xEE);
  for (const Bytes* file : {&league, &longer}) {
    const QString input = scratch.write("in.sna", *file);
    const CliRun run =
        RunTool({"edit", input, scratch.path("out.sna"), "repair", "printing", "off"});
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    EXPECT_EQ(ReadBytes(scratch.path("out.sna")), league);
  }
}

}  // namespace
}  // namespace quintrell::cli::testing
