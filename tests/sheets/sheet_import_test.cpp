// The Quintrell Editor — a spreadsheet's table applied through the window's edits.
#include <gtest/gtest.h>

#include <functional>

#include "editing/attributes.h"
#include "editing/ground.h"
#include "editing/names.h"
#include "fixture/full_league.h"
#include "image/packed_text.h"
#include "image/player_pool.h"
#include "image/pool_invariants.h"
#include "reports/team_view.h"
#include "sheet_fixture.h"

namespace quintrell::testing {
namespace {

using Column = SheetColumn;
using Rows = std::vector<SheetRow>;

// Copies the whole image into a vector, so that two games can be compared byte for byte with
// EXPECT_EQ.
std::vector<std::uint8_t> Bytes(const GameImage& image) {
  return {image.bytes().begin(), image.bytes().end()};
}

// For imports that must succeed. A refusal is recorded as a failure with its line, column and
// reason, and the unchanged game is returned so that the calling test can run on. ADD_FAILURE is
// used because FAIL returns without a value and would not compile here.
Game Imported(const Game& game, const Rows& rows) {
  auto result = ImportSheet(game, rows);
  if (const auto* refusal = std::get_if<SheetRefusal>(&result)) {
    ADD_FAILURE() << "refused: line " << refusal->line << ", " << refusal->column << ": "
                  << refusal->reason;
    return game;
  }
  return std::get<Game>(std::move(result));
}

// The counterpart of Imported for tables that must be refused. If the import succeeds, the failure
// is recorded and an empty refusal is returned, which then fails the caller's comparison as well.
SheetRefusal Refusal(const Game& game, const Rows& rows) {
  auto result = ImportSheet(game, rows);
  if (std::holds_alternative<Game>(result)) {
    ADD_FAILURE() << "the import was not refused";
    return {};
  }
  return std::get<SheetRefusal>(result);
}

// Reads the name back from the player's record in the image, not from the sheet rows, so it shows
// what the import really stored. A slot without a record gives "(none)", so a lost player shows up
// as a wrong name instead of a crash.
std::string NameOf(const Game& game, int team, int slot) {
  const auto record = SquadPlayer(game.image, game.tables, team, slot);
  if (!record) return "(none)";
  return TrimRight(DecodePlayerName(game.image, record->address, record->nameLength, false));
}

class SheetImport : public ::testing::Test {
 protected:
  // game_ must stay declared before rows_: members are initialised in declaration order and rows_
  // is built from game_. GoogleTest makes a new fixture object for each test, so a test may change
  // rows_ freely.
  Game game_ = LoadGame(SheetLeague().image());
  Rows rows_ = TableOf(game_);
};

// The basis for the other tests: an untouched table must give the same bytes, so any difference
// seen elsewhere comes from the cells that were changed there.
TEST_F(SheetImport, TheTableAsExportedChangesNothing) {
  const Game imported = Imported(game_, rows_);
  EXPECT_EQ(Bytes(imported.image), Bytes(game_.image));
}

TEST(SheetImportDemo, TheDemoLeaguesTableChangesNothing) {
  const Game game = LoadGame(fixture::DemoLeague().image());
  EXPECT_EQ(Bytes(Imported(game, TableOf(game)).image), Bytes(game.image));
}

// One changed cell does exactly what the same edit typed into the window does.
struct EditCase {
  // Becomes part of the test's name, so it must be unique within the suite and consist of letters,
  // digits and underscores.
  const char* name;
  Column column;
  int team;
  int slot;  // -1: the club's row
  const char* cell;
  // Applied to a copy of the game to build the expected result. It must include each follow-up
  // step the window performs, such as the recompute after a strength edit.
  std::function<void(Game&)> edit;  // the window's handler's call
};

class SheetImportEdit : public ::testing::TestWithParam<EditCase> {};

// Takes two routes from the same loaded game: the changed cell goes through ImportSheet, the edit
// goes straight to a copy. Both must end in the same state.
TEST_P(SheetImportEdit, IsTheWindowsEdit) {
  const EditCase& c = GetParam();
  const Game game = LoadGame(SheetLeague().image());
  Rows rows = TableOf(game);
  CellOf(rows, c.column, c.team, c.slot) = c.cell;
  Game expected = game;
  c.edit(expected);
  const Game imported = Imported(game, rows);
  EXPECT_EQ(Bytes(imported.image), Bytes(expected.image));
  // The captions and totals are held in Game beside the image, so equal bytes do not prove them
  // equal. These checks catch an import that writes the image but leaves the derived values stale.
  EXPECT_EQ(imported.teamCaption, expected.teamCaption);
  EXPECT_EQ(imported.totals.teamTotal, expected.totals.teamTotal);
  EXPECT_EQ(imported.totals.leagueStrengthTotal, expected.totals.leagueStrengthTotal);
}

// The handlers' results are dropped, so a handler that refused its edit would leave the expected
// game unchanged. Cells hold what the sheet shows, which may differ from the handler's argument:
// the capacity cell says 250000 where SetGroundCapacity takes 250. The gate and balance cases use
// the largest 16-bit and 24-bit numbers.
INSTANTIATE_TEST_SUITE_P(
    Cells, SheetImportEdit,
    ::testing::Values(EditCase{"ClubName", Column::kClubName, 1, -1, "Rovers \xA3",
                               [](Game& g) { (void)SetClubName(g, 1, "Rovers \xA3"); }},
                      EditCase{"ShorterPlayerName", Column::kName, 1, 2, "JO",
                               [](Game& g) { (void)SetPlayerName(g, 1, 2, "JO"); }},
                      EditCase{"LongerPlayerNameWithinTheBytesFree", Column::kName, 1, 0, "SMITHS",
                               [](Game& g) { (void)SetPlayerName(g, 1, 0, "SMITHS"); }},
                      EditCase{"PositionClearsTheInjury", Column::kPosition, 1, 2, "7",
                               [](Game& g) { (void)SetPlayerPosition(g, 1, 2, "7"); }},
                      EditCase{"StrengthRepricesTheLeague", Column::kStrength, 1, 0, "255",
                               [](Game& g) {
                                 (void)SetPlayerStrength(g, 1, 0, "255");
                                 // SetPlayerStrength is followed by the league recompute, and the
                                 // test compares the league's strength total, so the expected game
                                 // needs this step too.
                                 RecomputeLeagueTotals(g);
                               }},
                      EditCase{"StrengthWithLeadingZeros", Column::kStrength, 2, 0, "0009",
                               [](Game& g) {
                                 (void)SetPlayerStrength(g, 2, 0, "9");
                                 // The handler is given "9" while the cell says "0009": the import
                                 // has to end where the plain number does.
                                 RecomputeLeagueTotals(g);
                               }},
                      EditCase{"Capacity", Column::kCapacity, 1, -1, "250000",
                               [](Game& g) { (void)SetGroundCapacity(g, 1, 250); }},
                      EditCase{"Gate", Column::kGate, 1, -1, "65535",
                               [](Game& g) { (void)SetAverageGate(g, 1, "65535"); }},
                      EditCase{"Balance", Column::kBalance, 2, -1, "16777215",
                               [](Game& g) { (void)SetBalance(g, 2, "16777215"); }},
                      EditCase{"ColourPressesTheSwatchUntilTheInk", Column::kColour, 1, -1, "1",
                               [](Game& g) {
                                 // ROVERS start at ink 2. Seven presses go through 3, 4, 5, 6, 7
                                 // and 0 to reach 1, since the inks wrap round after 7.
                                 for (int i = 0; i < 7; ++i) (void)CycleClubColour(g, 1);
                               }}),
    [](const ::testing::TestParamInfo<EditCase>& row) { return std::string(row.param.name); });

// A refused cell: the whole import is refused with the line, the column and why.
struct RefusalCase {
  const char* name;
  // Alters the exported table in place. Some cases change r[0], the header row; its cells count
  // from 0 while refusals count columns from 1, so cells[6] is reported as column 7.
  std::function<void(Rows&)> change;
  // Line, column and reason are all compared, so a change to the wording of a message has to be
  // made here too.
  SheetRefusal refusal;
};

class SheetImportRefusal : public ::testing::TestWithParam<RefusalCase> {};

// ImportSheet returns either a game or a refusal. Getting the refusal therefore also shows that
// the valid change to SMITH's strength did not come back in a partly edited game.
TEST_P(SheetImportRefusal, NamesTheLineAndColumn) {
  const RefusalCase& c = GetParam();
  const Game game = LoadGame(SheetLeague().image());
  Rows rows = TableOf(game);
  // A change that would be accepted comes first: it is not applied either.
  CellOf(rows, Column::kStrength, 1, 0) = "30";
  // Runs after the valid change, so a case that copies SMITH's row copies the strength 30 with it.
  c.change(rows);
  EXPECT_EQ(Refusal(game, rows), c.refusal);
}

// A slot of -1 means the club's own row. RowOf throws when the row does not exist, so a mistaken
// case stops there instead of changing some other cell.
void Set(Rows& rows, Column column, int team, int slot, const char* text) {
  CellOf(rows, column, team, slot) = text;
}

// Lines: 1 header, 2 club 1, 3 SMITH, 4 O'NEIL, 5 JONES, 6 club 2, 7 BROWN, 8 club 3.
INSTANTIATE_TEST_SUITE_P(
    Cells, SheetImportRefusal,
    ::testing::Values(
        RefusalCase{"StrengthAboveItsBox",
                    [](Rows& r) { Set(r, Column::kStrength, 1, 2, "300"); },
                    {5, "strength", "300 is more than 255"}},
        RefusalCase{"PositionZero",
                    [](Rows& r) { Set(r, Column::kPosition, 1, 3, "0"); },
                    {4, "position", "0 is less than 1"}},
        RefusalCase{"PositionTwelve",
                    [](Rows& r) { Set(r, Column::kPosition, 1, 3, "12"); },
                    {4, "position", "12 is more than 11"}},
        RefusalCase{"SignedNumber",
                    [](Rows& r) { Set(r, Column::kStrength, 2, 0, "+5"); },
                    {7, "strength", "\"+5\" is not a whole number written in digits"}},
        RefusalCase{"EmptyFigure",
                    [](Rows& r) { Set(r, Column::kGate, 1, -1, ""); },
                    {2, "average gate", "the cell is empty"}},
        RefusalCase{"GateZero",
                    [](Rows& r) { Set(r, Column::kGate, 1, -1, "0"); },
                    {2, "average gate", "0 is less than 1"}},
        RefusalCase{"BalanceAbove24Bits",
                    [](Rows& r) { Set(r, Column::kBalance, 1, -1, "16777216"); },
                    {2, "balance", "16777216 is more than 16777215"}},
        RefusalCase{"CapacityNotInThousands",
                    [](Rows& r) { Set(r, Column::kCapacity, 1, -1, "45500"); },
                    {2, "capacity", "45500 is not a whole number of thousands"}},
        RefusalCase{"CapacityAboveTheArrows",
                    [](Rows& r) { Set(r, Column::kCapacity, 1, -1, "251000"); },
                    {2, "capacity", "251000 is more than 250000"}},
        RefusalCase{"ColourEight",
                    [](Rows& r) { Set(r, Column::kColour, 2, -1, "8"); },
                    {6, "colour", "8 is more than 7"}},
        RefusalCase{"ChangedWage",
                    [](Rows& r) { Set(r, Column::kWage, 1, 0, "11"); },
                    {3, "wage", "the column is read-only: the game has 10 here, not \"11\""}},
        RefusalCase{
            "EmptiedGoals",
            [](Rows& r) { Set(r, Column::kGoals, 1, 0, ""); },
            {3, "goals", "the column is read-only: the game has 3 here, not an empty cell"}},
        RefusalCase{"ChangedInjury",
                    [](Rows& r) { Set(r, Column::kInjured, 1, 2, "no"); },
                    {5, "injured", "the column is read-only: the game has yes here, not \"no\""}},
        RefusalCase{"ChangedDivision",
                    [](Rows& r) { Set(r, Column::kDivision, 2, -1, "2"); },
                    {6, "division", "the column is read-only: the game has 1 here, not \"2\""}},
        RefusalCase{"ClubNameOfAPlayerRow",
                    [](Rows& r) { Set(r, Column::kClubName, 2, 0, "ROVERS"); },
                    {7, "club name",
                     "the column is read-only on a player row: club 2 is \"CITY\" here, not "
                     "\"ROVERS\" (a club is renamed on its own row)"}},
        RefusalCase{"NameWithADigit",
                    [](Rows& r) { Set(r, Column::kName, 1, 3, "O'NEIL 2"); },
                    {4, "name",
                     "the name has a character that is not allowed (\"2\"; digits and signs "
                     "other than ' - . are refused)"}},
        RefusalCase{"NameLongerThanItsBox",
                    [](Rows& r) { Set(r, Column::kName, 1, 3, "ABCDEFGHIJKLM"); },
                    {4, "name", "the name has 13 characters and its box holds at most 12"}},
        RefusalCase{"EmptyName",
                    [](Rows& r) { Set(r, Column::kName, 1, 3, " "); },
                    {4, "name", "the name is empty"}},
        RefusalCase{"NameBeyondTheBytesFree",
                    [](Rows& r) { Set(r, Column::kName, 2, 0, "BROWNINGTONS"); },
                    {7, "name",
                     "the player pool has no room for the longer name: it needs 4 bytes more "
                     "and has 2 bytes free"}},
        RefusalCase{"ChangedClubNumberIsNoTransfer",
                    [](Rows& r) { Set(r, Column::kClub, 1, 3, "2"); },
                    {4, "slot",
                     "club 2 lists no player in slot 3 (a player changes club only by a "
                     "transfer)"}},
        RefusalCase{"UnlistedPlayer",
                    [](Rows& r) {
                      r.push_back({9,
                                   {"player", "3", "0", "", "HIDDEN", "", "", "", "", "", "", "",
                                    "", "", "", "", ""}});
                    },
                    {9, "slot",
                     "club 3 lists no player in slot 0 (a player changes club only by "
                     "a transfer)"}},
        RefusalCase{"PlayerTwice",
                    [](Rows& r) {
                      // A copy, not a reference: the new line number must not alter the original
                      // row, and push_back may move the rows in memory.
                      SheetRow again = RowOf(r, 1, 0);
                      again.line = 90;
                      r.push_back(again);
                    },
                    {90, "slot", "the player in slot 0 of club 1 is already on line 3"}},
        RefusalCase{"ClubTwice",
                    [](Rows& r) {
                      SheetRow again = RowOf(r, 2);
                      again.line = 91;
                      r.push_back(again);
                    },
                    {91, "club", "club 2 is already on line 6"}},
        RefusalCase{"NoSuchClub",
                    [](Rows& r) { Set(r, Column::kClub, 2, -1, "67"); },
                    {6, "club", "\"67\" is not a club number (1..66)"}},
        RefusalCase{"EmptyRowKind",
                    [](Rows& r) { Set(r, Column::kRow, 2, -1, ""); },
                    {6, "row", "the cell is empty; it must say \"club\" or \"player\""}},
        RefusalCase{"UnknownRowKind",
                    [](Rows& r) { Set(r, Column::kRow, 2, -1, "team"); },
                    {6, "row", "\"team\" is neither \"club\" nor \"player\""}},
        RefusalCase{"PlayerFigureOnAClubRow",
                    [](Rows& r) { Set(r, Column::kStrength, 2, -1, "5"); },
                    {6, "strength", "a club row has no strength; the cell must be empty"}},
        RefusalCase{"ClubFigureOnAPlayerRow",
                    [](Rows& r) { Set(r, Column::kBalance, 2, 0, "5"); },
                    {7, "balance", "a player row has no balance; the cell must be empty"}},
        RefusalCase{"UnknownColumn",
                    [](Rows& r) { r[0].cells[6] = "strenght"; },
                    {1, "column 7",
                     "\"strenght\" is not a column of the table (row, club, slot, club name, "
                     "name, position, strength, wage, price, games, goals, injured, division, "
                     "capacity, average gate, balance, colour)"}},
        RefusalCase{"ColumnTwice",
                    [](Rows& r) { r[0].cells[7] = "Strength"; },
                    {1, "column 8", "the column \"strength\" is already column 7"}},
        RefusalCase{"NoSlotColumn",
                    [](Rows& r) { r[0].cells[2] = ""; },
                    {1, "slot",
                     "the header row has no column \"slot\", which says what a row is or which "
                     "club or player it is"}},
        RefusalCase{
            "CellBeyondTheHeader",
            [](Rows& r) { RowOf(r, 2, 0).cells.push_back("note"); },
            {7, "column 18", "the cell lies in a column without a name in the header row"}}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

TEST_F(SheetImport, RowsComeInAnyOrderAndReadOnlyColumnsMayBeLeftOut) {
  CellOf(rows_, Column::kStrength, 1, 0) = "30";
  CellOf(rows_, Column::kBalance, 2, -1) = "77";
  // The header stays in front, since it gives the columns their meaning; the other rows may come
  // in any order.
  Rows shuffled{rows_.front()};
  // rend() - 1 points at the header, so the reversed range stops just before it. Every player row
  // now comes ahead of its club's row.
  shuffled.insert(shuffled.end(), rows_.rbegin(), rows_.rend() - 1);
  // Without the wage, price and division columns, and with a trailing empty column and row.
  for (SheetRow& row : shuffled) {
    // The columns go from the highest index to the lowest (12, 8, 7), so each erase leaves the
    // remaining indexes valid. Erasing wage first would move price to 7, and the erase at 8 would
    // then remove games.
    for (const Column gone : {Column::kDivision, Column::kPrice, Column::kWage}) {
      row.cells.erase(row.cells.begin() + static_cast<std::ptrdiff_t>(ColumnIndex(gone)));
    }
    // An empty cell in a column without a header name is accepted; the refusal cases show that one
    // with text is not.
    row.cells.emplace_back();
  }
  // Each row now has 17 - 3 + 1 = 15 cells, and so does this blank one. Having no row kind is no
  // error when the whole row is empty.
  shuffled.push_back({200, SheetCells(15)});

  Game expected = game_;
  (void)SetPlayerStrength(expected, 1, 0, "30");
  // Matches the strength edit just above.
  RecomputeLeagueTotals(expected);
  (void)SetBalance(expected, 2, "77");
  EXPECT_EQ(Bytes(Imported(game_, shuffled).image), Bytes(expected.image));
}

TEST_F(SheetImport, AClubRenamedOnItsRowMayCarryItsNewNameOnItsPlayersRows) {
  CellOf(rows_, Column::kClubName, 1, -1) = "WANDERERS";
  // Within one club, SMITH's row has the new name and the other rows the old one. Both must pass,
  // while a name that is neither is refused.
  CellOf(rows_, Column::kClubName, 1, 0) = "WANDERERS";  // the others keep "ROVERS"
  const Game imported = Imported(game_, rows_);
  EXPECT_EQ(Trim(imported.teamCaption[1]), "WANDERERS");
}

TEST_F(SheetImport, ShorterNamesMakeRoomForLongerOnesWhateverTheirRows) {
  // 2 bytes free: SMITH (slot 0) gains 3 bytes only once O'NEIL (slot 3) has given up 2.
  CellOf(rows_, Column::kName, 1, 0) = "SMITHERSONS";
  CellOf(rows_, Column::kName, 1, 3) = "ONE";
  const Game imported = Imported(game_, rows_);
  EXPECT_EQ(NameOf(imported, 1, 0), "SMITHERSONS");
  EXPECT_EQ(NameOf(imported, 1, 3), "ONE");
  // JONES and BROWN were not edited. Their names must still read correctly after other names in
  // the same pool have changed length.
  EXPECT_EQ(NameOf(imported, 1, 2), "JONES");
  EXPECT_EQ(NameOf(imported, 2, 0), "BROWN");
}

// None of these cells counts as a change: spaces around a name, leading zeros and the case of
// "yes" are ignored. The wage and injury cells are read-only, so treating them as changed would
// refuse the whole import.
TEST_F(SheetImport, NamesAreComparedAsShownAndNumbersByValue) {
  CellOf(rows_, Column::kName, 1, 0) = " SMITH ";
  CellOf(rows_, Column::kStrength, 1, 0) = "027";
  CellOf(rows_, Column::kWage, 1, 0) = "010";
  CellOf(rows_, Column::kInjured, 1, 2) = "YES";
  EXPECT_EQ(Bytes(Imported(game_, rows_).image), Bytes(game_.image));
}

// Every player of a full league renamed (the same length: the pool is full), moved to another
// position and given another strength, and every club's balance changed: the same as the
// window's edits one after another in the documented order, and the pool as sound as before.
TEST(SheetImportFull, EveryCellChangedIsTheWindowsEditsInOrder) {
  const Game game = LoadGame(fixture::FullLeague().image());
  Rows rows = TableOf(game);
  // Takes the window's edits one by one while the same new values are written into rows. The
  // passes below set the order: all names, then all positions, then all strengths, one recompute,
  // and last the balances.
  Game expected = game;
  for (int team = 1; team <= map::kTeams; ++team) {
    // Every slot of every club must hold a listed player, because CellOf throws for a row that is
    // not in the table.
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      // A reference into the table, so changing the string edits the cell that will be imported,
      // and the same text then goes to the handler. The later passes work the same way.
      std::string& name = CellOf(rows, Column::kName, team, slot);
      // Reversing keeps the length, so no name needs room that the full pool does not have.
      std::reverse(name.begin(), name.end());
      (void)SetPlayerName(expected, team, slot, name);
    }
  }
  for (int team = 1; team <= map::kTeams; ++team) {
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      std::string& position = CellOf(rows, Column::kPosition, team, slot);
      // Moves each position up by one and 11 back to 1, so the result differs from the old value
      // and stays within 1..11.
      position = std::to_string(std::stoi(position) % 11 + 1);
      (void)SetPlayerPosition(expected, team, slot, position);
    }
  }
  for (int team = 1; team <= map::kTeams; ++team) {
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      std::string& strength = CellOf(rows, Column::kStrength, team, slot);
      // Mirrors the strength within 0..255: 27 becomes 228. No value maps to itself, because 255
      // is odd.
      strength = std::to_string(255 - std::stoi(strength));
      (void)SetPlayerStrength(expected, team, slot, strength);
    }
  }
  // Once is enough after all the strengths; the totals compared at the end depend on it.
  RecomputeLeagueTotals(expected);
  for (int team = 1; team <= map::kTeams; ++team) {
    std::string& balance = CellOf(rows, Column::kBalance, team);
    balance = std::to_string(std::stoi(balance) + 1);
    (void)SetBalance(expected, team, balance);
  }
  const Game imported = Imported(game, rows);
  EXPECT_EQ(Bytes(imported.image), Bytes(expected.image));
  EXPECT_EQ(imported.totals.teamTotal, expected.totals.teamTotal);
  // Matching bytes show that the import agrees with the window's edits; this check also requires
  // the pool to keep its own rules, where nullopt means that no broken rule was found.
  EXPECT_EQ(CheckPoolInvariants(imported.image, imported.tables), std::nullopt);
}

TEST(SheetImportHeader, AnEmptyTableIsRefused) {
  const Game game = LoadGame(SheetLeague().image());
  // With no rows there is not even a header to read. Only the alternative held by the result is
  // checked, by its index, and not the line or the reason.
  EXPECT_EQ(ImportSheet(game, {}).index(), 1u);
}

}  // namespace
}  // namespace quintrell::testing
