// The Quintrell Editor — every command on .z80 and .szx files of 48K and 128K machines: the
// same output as for the .sna of the same game, and saves in the format of their names.
#include <gtest/gtest.h>

#include <QFile>

#include "cli.h"
#include "cli_run.h"
#include "file_io.h"
#include "fixture/emulator_files.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

using fixture::Machine;
using fixture::SpectrumFile;
using Bytes = std::vector<std::uint8_t>;

// Ties a file name to the machine and format its bytes are made for. The two must agree: write()
// builds the bytes from file.format, while facts() reads them back by the ending of the name.
struct GameFile {
  const char* name;
  SpectrumFile file;
};

// The order matters to the tape test, which takes entry 3, the 128K .szx, by its index. On the
// 128K rows the last number is topPage, the page that the edit test leaves out of its comparison.
const GameFile kGameFiles[] = {
    {"league.z80", {Machine::k48, SnapshotFormat::kZ80}},
    {"league.szx", {Machine::k48, SnapshotFormat::kSzx}},
    {"league128.z80", {Machine::k128, SnapshotFormat::kZ80, 0}},
    {"league128.szx", {Machine::k128, SnapshotFormat::kSzx, 3}},
    {"league128.sna", {Machine::k128, SnapshotFormat::kSna, 6}},
};

class FormatsCommand : public ::testing::Test {
 protected:
  QString write(const GameFile& game) const {
    return scratch.write(game.name, fixture::MakeSpectrumFile(sna, game.file));
  }
  // Tells the format by the ending alone, whatever its case, so "out.SZX" is a .szx. A name with
  // neither of the two endings counts as a .sna.
  SnapshotFormat formatOf(const QString& path) const {
    return path.endsWith(".z80", Qt::CaseInsensitive)   ? SnapshotFormat::kZ80
           : path.endsWith(".szx", Qt::CaseInsensitive) ? SnapshotFormat::kSzx
                                                        : SnapshotFormat::kSna;
  }
  // Where the reader returns no facts, default ones stand in, so callers can compare fields
  // without unwrapping an optional.
  fixture::SnapFacts facts(const QString& path) const {
    return fixture::ReadSnapFacts(ReadBytes(path), formatOf(path)).value_or(fixture::SnapFacts{});
  }

  // Members are initialised in the order they are declared, and snaPath is written from both
  // scratch and sna, so it must stay below them.
  const Scratch scratch;
  const Bytes sna = SmallLeague().build();
  const QString snaPath = scratch.write("league.sna", sna);
};

TEST_F(FormatsCommand, EveryReportIsTheSameWhateverFileTheGameCameFrom) {
  // The file is left out here and put in after the first word: {"view", "1"} is run as view, the
  // path, 1 and then the locale. A command of one word works too, as mid(1) is then empty.
  const std::vector<QStringList> commands = {
      {"check"},
      {"dump"},
      {"view", "1"},
      {"view", "23"},
      {"list", "players"},
      {"list", "division1"},
      {"hint", "players", "0", "1"},
  };
  for (const GameFile& game : kGameFiles) {
    SCOPED_TRACE(game.name);
    const QString path = write(game);
    for (const QStringList& command : commands) {
      SCOPED_TRACE(command.join(' ').toStdString());
      const QStringList locale = {"--locale", "en_GB"};
      const CliRun fromSna =
          RunTool(QStringList{command.first(), snaPath} + command.mid(1) + locale);
      const CliRun fromFile = RunTool(QStringList{command.first(), path} + command.mid(1) + locale);
      EXPECT_EQ(fromFile.status, kSuccess) << fromFile.err.toStdString();
      EXPECT_EQ(fromFile.out, fromSna.out);
      // Two empty outputs would also be equal, so the comparison above needs this to mean
      // anything.
      EXPECT_FALSE(fromFile.out.isEmpty());
    }
    // Without --exit-code, a diff that finds changes also ends in kSuccess; with it, the status
    // shows that the two games are the same.
    const CliRun diff = RunTool({"diff", snaPath, path, "--exit-code"});
    EXPECT_EQ(diff.status, kSuccess) << diff.out.toStdString() << diff.err.toStdString();
  }
}

// An edit saved in any format is the same game; the file keeps all the loaded one held, and a
// 128K machine's other pages byte for byte.
TEST_F(FormatsCommand, EditWritesTheFormatOfItsNameKeepingAllElse) {
  const QStringList edit = {"club-name", "1", "WANDERERS", "strength", "1", "0", "99"};
  ASSERT_EQ(RunTool(QStringList{"edit", snaPath, scratch.path("edited.sna")} + edit).status,
            kSuccess);
  const QString expectedDump = RunTool({"dump", scratch.path("edited.sna")}).out;
  for (const GameFile& game : kGameFiles) {
    const QString in = write(game);
    for (const char* outName : {"out.z80", "out.SZX", "out.sna"}) {
      SCOPED_TRACE(std::string(game.name) + " to " + outName);
      const QString out = scratch.path(outName);
      QFile::remove(out);
      const CliRun run = RunTool(QStringList{"edit", in, out} + edit);
      const bool to128Sna = game.file.machine != Machine::k48 &&
                            game.file.format != SnapshotFormat::kSna &&
                            formatOf(out) == SnapshotFormat::kSna;
      if (to128Sna) {
        EXPECT_EQ(run.status, kRefused);
        EXPECT_EQ(run.err, "quintrell: " + out +
                               ": A .sna file cannot hold all that this snapshot holds, so "
                               "nothing was written; save it as a .z80 or a .szx.\n");
        EXPECT_FALSE(QFile::exists(out));
        continue;
      }
      ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
      EXPECT_EQ(run.out, out + "\n");
      EXPECT_EQ(RunTool({"dump", out}).out, expectedDump);
      fixture::SnapFacts before = facts(in);
      fixture::SnapFacts after = facts(out);
      EXPECT_EQ(after.machine, before.machine);
      EXPECT_EQ(after.registers, before.registers);
      EXPECT_EQ(after.ay, before.ay);
      for (int page : {0, 1, 3, 4, 6, 7}) {
        if (page != game.file.topPage) {
          EXPECT_EQ(after.pages[page], before.pages[page]) << page;
        }
      }
    }
  }
}

// The standard output has no name to tell a format by: a snapshot sent there is of the kind
// the loaded file was, so a 128K game piped on stays a 128K game.
TEST_F(FormatsCommand, ASnapshotSentToTheStandardOutputKeepsTheLoadedFormat) {
  for (const GameFile& game : kGameFiles) {
    SCOPED_TRACE(game.name);
    const Bytes in = fixture::MakeSpectrumFile(sna, game.file);
    const QString named = scratch.path(QString("named-") + game.name);
    // The name keeps the game's own ending, so this file is saved in the loaded format and its
    // bytes are what the piped run must give.
    ASSERT_EQ(RunTool({"edit", write(game), named, "colour", "1"}).status, kSuccess);
    const CliRun piped = RunTool({"edit", "-", "-", "colour", "1"}, in);
    ASSERT_EQ(piped.status, kSuccess) << piped.err.toStdString();
    EXPECT_EQ(Bytes(piped.rawOut.begin(), piped.rawOut.end()), ReadBytes(named));
    const CliRun taped =
        RunTool({"tape", "-", "CUP", scratch.path("cup.tap"), "--snapshot", "-"}, in);
    ASSERT_EQ(taped.status, kSuccess) << taped.err.toStdString();
    // The piped bytes have no name for facts() to go by, so they are read as the format of the
    // input. Only the machine is compared, because the named file holds a colour edit and this one
    // a tape export.
    EXPECT_EQ(
        facts(named).machine,
        fixture::ReadSnapFacts(Bytes(taped.rawOut.begin(), taped.rawOut.end()), game.file.format)
            .value_or(fixture::SnapFacts{})
            .machine);
  }
}

TEST_F(FormatsCommand, TapeWritesATzxForATzxNameAndTheSnapshotInItsFormat) {
  // A .szx input and a .z80 output, so the snapshot saved beside the tape has to change format as
  // well.
  const QString in = write(kGameFiles[3]);
  const CliRun run = RunTool(
      {"tape", in, "CUP", scratch.path("cup.tzx"), "--snapshot", scratch.path("after.z80")});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  // The paths are printed one to a line, the tape before the snapshot.
  EXPECT_EQ(run.out, scratch.path("cup.tzx") + "\n" + scratch.path("after.z80") + "\n");
  const Bytes tzx = ReadBytes(scratch.path("cup.tzx"));
  // Must stop the test on failure: begin() + 7 below would run past the end of a shorter file.
  ASSERT_GT(tzx.size(), 7u);
  EXPECT_EQ(std::string(tzx.begin(), tzx.begin() + 7), "ZXTape!");
  EXPECT_EQ(facts(scratch.path("after.z80")).machine, facts(in).machine);

  // The same export from the .sna: the same tape name and figures in the saved game.
  ASSERT_EQ(RunTool({"tape", snaPath, "CUP", scratch.path("cup.tap"), "--snapshot",
                     scratch.path("after.sna")})
                .status,
            kSuccess);
  EXPECT_EQ(RunTool({"dump", scratch.path("after.z80")}).out,
            RunTool({"dump", scratch.path("after.sna")}).out);
}

TEST_F(FormatsCommand, RefusesASnapshotTheEditorCannotTakeInOneSentence) {
  const QString small = scratch.write(
      "small.z80", fixture::MakeSpectrumFile(sna, {Machine::k16, SnapshotFormat::kZ80}));
  for (const char* command : {"check", "dump"}) {
    const CliRun run = RunTool({command, small});
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quintrell: " + small +
                           ": The snapshot is of a 16K Spectrum; the game needs the memory of a "
                           "48K one.\n");
  }
}

// An .szx may be long (ROMs of its own, many chunks): one of more than a mebibyte is read whole,
// from a file as from "-". A file longer than the limit is refused with the sentence the
// standard input gets, not cut and then judged by its first bytes.
TEST_F(FormatsCommand, ReadsALongFileWholeUpToTheLimitOfTheStandardInput) {
  // The game's .szx, `total` bytes long through a chunk the library passes over.
  const Bytes szx = fixture::MakeSpectrumFile(sna, {Machine::k48, SnapshotFormat::kSzx});
  const auto longSzx = [&](std::size_t total) {
    const std::size_t length = total - szx.size() - 8;
    Bytes file;
    file.reserve(total);
    file.assign(szx.begin(), szx.begin() + 8);
    for (const char c : std::string_view("QXYZ")) file.push_back(static_cast<std::uint8_t>(c));
    for (int shift = 0; shift < 32; shift += 8) file.push_back((length >> shift) & 0xFF);
    file.resize(file.size() + length, 0x5A);
    file.insert(file.end(), szx.begin() + 8, szx.end());
    return file;
  };
  const CliRun expected = RunTool({"dump", snaPath});
  for (const std::size_t total : {std::size_t{3} << 19, kReadLimit}) {
    SCOPED_TRACE(total);
    const Bytes file = longSzx(total);
    EXPECT_EQ(RunTool({"dump", scratch.write("long.szx", file)}).out, expected.out);
    EXPECT_EQ(RunTool({"dump", "-"}, file).out, expected.out);
  }

  const Bytes tooLong = longSzx(kReadLimit + 1);
  const QString tooLongSzx = scratch.write("too-long.szx", tooLong);
  const QString sentence = "It holds more than 4 MiB, more than any snapshot, so it is not read.";
  EXPECT_EQ(TooLongText(), sentence);
  const CliRun fromFile = RunTool({"check", tooLongSzx});
  EXPECT_EQ(fromFile.status, kRefused);
  EXPECT_EQ(fromFile.err, "quintrell: " + tooLongSzx + ": " + sentence + "\n");
  const CliRun fromInput = RunTool({"check", "-"}, tooLong);
  EXPECT_EQ(fromInput.status, kRefused);
  EXPECT_EQ(fromInput.err, "quintrell: -: " + sentence + "\n");
}

}  // namespace
}  // namespace quintrell::cli::testing
