// The Quintrell Editor — the league's spreadsheet file: CSV bytes to and from the game.
#include "spreadsheet_file.h"

#include <gtest/gtest.h>

#include <QString>

#include "editing/attributes.h"
#include "editing/ground.h"
#include "editing/names.h"
#include "fixture/snapshot_builder.h"
#include "game.h"
#include "reports/team_view.h"

// Checks the league's CSV export and import. Export is matched against literal rows, while import
// is judged by the whole image it yields or by the text of its refusal. The cases start from the
// small game League() builds, and an accepted import is compared with that game, or with a copy
// changed through the editing calls. gtest finds this printer by argument-dependent lookup, so it
// stands in the global namespace beside QString and makes failed comparisons readable.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace quintrell {
namespace {

// Team 1 "£ROVERS" with SMITH (slot 0, strength 27) and JONES (slot 1); team 2 with BROWN.
Game League() {
  fixture::SnapshotBuilder builder;
  // The game's "]" is its pound sign: the export tests expect this club as £ROVERS.
  builder.club(1).name = "]ROVERS";
  builder.club(1).balance = 5000;
  builder.club(1).averageGate = 9000;
  builder.club(1).squad = {fixture::PlayerSpec{.name = "SMITH", .strength = 27},
                           fixture::PlayerSpec{.name = "JONES", .position = 2}};
  builder.club(2).squad = {fixture::PlayerSpec{.name = "BROWN", .position = 3}};
  return LoadGame(builder.image());
}

// Copies the whole image, so a comparison also catches a byte that changed outside the edited
// records.
std::vector<std::uint8_t> Bytes(const GameImage& image) {
  return {image.bytes().begin(), image.bytes().end()};
}

const QByteArray kHeader =
    "row,club,slot,club name,name,position,strength,wage,price,games,goals,injured,division,"
    "capacity,average gate,balance,colour";

TEST(ExportSpreadsheet, IsUtf8WithAByteOrderMarkCrLfAndAHeaderRow) {
  const QByteArray file = ExportSpreadsheet(League());
  ASSERT_TRUE(file.startsWith("\xEF\xBB\xBF" + kHeader + "\r\n"));
  // A club row leaves the slot and the eight columns from name to injured empty, then gives
  // division 1, capacity 20000, gate 9000, balance 5000 and colour 0.
  EXPECT_TRUE(file.contains("\r\nclub,1,,\xC2\xA3ROVERS,,,,,,,,,1,20000,9000,5000,0\r\n"));
  EXPECT_TRUE(file.contains("\r\nplayer,1,0,\xC2\xA3ROVERS,SMITH,1,27,"));
  EXPECT_TRUE(file.endsWith("\r\n"));
  EXPECT_FALSE(file.contains("\n\n"));
  // Equal counts mean that no line feed stands without its carriage return.
  EXPECT_EQ(file.count("\r\n"), file.count('\n'));
}

TEST(ExportSpreadsheet, ReadsBackAsTheSameGame) {
  const Game game = League();
  const auto imported = ImportSpreadsheet(game, ExportSpreadsheet(game));
  // The import holds a Game on success and a QString on refusal. The streamed message is evaluated
  // only when the assertion fails, so std::get<QString> does not throw on a good import.
  ASSERT_TRUE(std::holds_alternative<Game>(imported)) << std::get<QString>(imported).toStdString();
  EXPECT_EQ(Bytes(std::get<Game>(imported).image), Bytes(game.image));
}

// The same two changes (SMITH's strength to 30, "£ROVERS" renamed "£CITY £") written as
// spreadsheet programs write files back.
struct WrittenBack {
  const char* name;
  QByteArray file;
};

// Builds a header, one club row and one player row with the given separator, line end and pound
// bytes. The rows stop early, after 4 and 7 of the 17 columns. The player row still carries the
// old club name, £ROVERS, which must not undo the rename in the club row.
QByteArray Rows(const QByteArray& separator, const QByteArray& end, const QByteArray& pound) {
  QByteArray header = kHeader;
  header.replace(",", separator);
  const QByteArray s = separator;
  return header + end + "club" + s + "1" + s + s + pound + "CITY " + pound + end + "player" + s +
         "1" + s + "0" + s + pound + "ROVERS" + s + "SMITH" + s + "1" + s + "30" + end;
}

class ImportWrittenBack : public ::testing::TestWithParam<WrittenBack> {};

TEST_P(ImportWrittenBack, AppliesTheSameChanges) {
  const Game game = League();
  // The expected game takes both changes through the editing calls. Clubs and players that the
  // file leaves out must keep their bytes.
  Game expected = game;
  (void)SetClubName(expected, 1,
                    "\xA3"
                    "CITY \xA3");
  (void)SetPlayerStrength(expected, 1, 0, "30");
  RecomputeLeagueTotals(expected);
  const auto imported = ImportSpreadsheet(game, GetParam().file);
  ASSERT_TRUE(std::holds_alternative<Game>(imported)) << std::get<QString>(imported).toStdString();
  EXPECT_EQ(Bytes(std::get<Game>(imported).image), Bytes(expected.image));
}

// Literals are split after \xA3 where a "C" follows, because a hex escape would swallow that
// letter as another digit. The quoted file has strength as its fifth column instead of its
// seventh, so columns must be found by their header names. chopped(1) removes just the final line
// feed.
INSTANTIATE_TEST_SUITE_P(
    Files, ImportWrittenBack,
    ::testing::Values(
        WrittenBack{"CommasCrLfByteOrderMark", "\xEF\xBB\xBF" + Rows(",", "\r\n", "\xC2\xA3")},
        WrittenBack{"SemicolonsLfNoByteOrderMark", Rows(";", "\n", "\xC2\xA3")},
        WrittenBack{"Tabs", Rows("\t", "\n", "\xC2\xA3")},
        WrittenBack{"Windows1252", Rows(";", "\r\n", "\xA3")},
        // Calc with its default options reads the file as Windows-1252 and writes the cells
        // it kept as they came, UTF-8, and the one typed into it in Windows-1252.
        WrittenBack{"Utf8AndWindows1252FieldByField", "\xEF\xBB\xBF" + kHeader + "\n" +
                                                          "club,1,,\xA3"
                                                          "CITY \xA3\n" +
                                                          "player,1,0,\xC2\xA3ROVERS,SMITH,1,30\n"},
        WrittenBack{"NoEndOfTheLastLine", Rows(",", "\n", "\xC2\xA3").chopped(1)},
        WrittenBack{"TrailingEmptyLines", Rows(",", "\n", "\xC2\xA3") + ",,,,\n\n\r\n"},
        WrittenBack{"EmptyLinesBeforeTheHeader", ",,,\r\n\r\n" + Rows(",", "\r\n", "\xC2\xA3")},
        WrittenBack{"EveryFieldQuoted",
                    "\"row\",\"club\",\"slot\",\"club name\",\"strength\"\r\n"
                    "\"club\",\"1\",\"\",\"\xC2\xA3"
                    "CITY \xC2\xA3\",\"\"\r\n"
                    "\"player\",\"1\",\"0\",\"\xC2\xA3ROVERS\",\"30\"\r\n"}),
    [](const ::testing::TestParamInfo<WrittenBack>& row) { return std::string(row.param.name); });

TEST(ImportSpreadsheet, TakesTrailingEmptyColumnsOnEveryRow) {
  const Game game = League();
  QByteArray file = ExportSpreadsheet(game);
  // Adds two empty fields to every line, the header included, so the header itself gains two
  // columns without a name.
  file.replace("\r\n", ",,\r\n");
  // If the exported row stopped matching this text, nothing would be replaced and the comparison
  // of bytes would fail.
  file.replace("SMITH,1,27,", "SMITH,1,30,");
  Game expected = game;
  (void)SetPlayerStrength(expected, 1, 0, "30");
  RecomputeLeagueTotals(expected);
  const auto imported = ImportSpreadsheet(game, file);
  ASSERT_TRUE(std::holds_alternative<Game>(imported)) << std::get<QString>(imported).toStdString();
  EXPECT_EQ(Bytes(std::get<Game>(imported).image), Bytes(expected.image));
}

TEST(ImportSpreadsheet, ARefusalNamesTheFilesLineCountingEveryLine) {
  const Game game = League();
  const QByteArray file =
      kHeader + "\n\n" + "club,1\n" + ",,,\n" + "player,1,0,\xC2\xA3ROVERS,SMITH,1,300\n";
  const auto imported = ImportSpreadsheet(game, file);
  ASSERT_TRUE(std::holds_alternative<QString>(imported));
  EXPECT_EQ(std::get<QString>(imported).toStdString(), "line 5, strength: 300 is more than 255");
}

TEST(ImportSpreadsheet, ACharacterTheGameCannotHoldIsRefusedWithItsColumn) {
  const QByteArray file = kHeader + "\r\nplayer,1,0,\xC2\xA3ROVERS,SMIT\xCE\xA9\r\n";
  const auto imported = ImportSpreadsheet(League(), file);
  ASSERT_TRUE(std::holds_alternative<QString>(imported));
  EXPECT_EQ(std::get<QString>(imported),
            QStringLiteral("line 2, name: \"SMIT\u03A9\" holds a character the game's texts "
                           "cannot hold"));
}

TEST(ImportSpreadsheet, AQuoteInsideAnUnquotedFieldIsRefusedWithItsLine) {
  const QByteArray file = kHeader + "\r\nclub,1\r\nplayer,1,0,x\"y\r\n";
  const auto imported = ImportSpreadsheet(League(), file);
  ASSERT_TRUE(std::holds_alternative<QString>(imported));
  EXPECT_TRUE(std::get<QString>(imported).startsWith(QStringLiteral("line 3: ")))
      << std::get<QString>(imported).toStdString();
}

TEST(ImportSpreadsheet, AnEmptyFileIsRefused) {
  for (const QByteArray& file : {QByteArray(), QByteArray("\xEF\xBB\xBF\r\n\r\n")}) {
    const auto imported = ImportSpreadsheet(League(), file);
    ASSERT_TRUE(std::holds_alternative<QString>(imported));
    EXPECT_EQ(std::get<QString>(imported),
              QStringLiteral("line 1: the file is empty; it has no header row"));
  }
}

}  // namespace
}  // namespace quintrell
