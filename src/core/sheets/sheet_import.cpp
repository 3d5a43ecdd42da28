// The Quintrell Editor — a spreadsheet's table applied to the game through the window's edits.
//
// The table is read whole first, every cell checked against the game as it stands; only then
// are the changed cells applied, to a copy, in the documented order. A refusal at any point
// leaves the caller's game as it was.
#include "sheets/sheet_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "editing/attributes.h"
#include "editing/ground.h"
#include "editing/limits.h"
#include "editing/names.h"
#include "image/packed_text.h"
#include "image/player_pool.h"
#include "reports/team_view.h"

namespace quintrell {

namespace {

using Column = SheetColumn;

// Longer runs of digits are all "too large": no field takes a number of this many digits.
constexpr std::size_t kMostDigits = 15;
// File columns are counted from 0, so -1 cannot be mistaken for a real place in the file.
constexpr int kMissing = -1;
constexpr int kHighestInk = kInkMask;

// Thrown inside the import only, caught by ImportSheet.
struct Refused {
  SheetRefusal refusal;
};

// Throwing is what lets a check deep inside a row end the whole import at once. Because the
// function is marked [[noreturn]], callers go on without an else: figure(), for one, reads *value
// straight after refusing a cell that has none.
[[noreturn]] void Refuse(int line, std::string column, std::string reason) {
  throw Refused{{line, std::move(column), std::move(reason)}};
}

std::string Name(Column column) {
  return std::string(SheetColumnName(column));
}

std::string InQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Letters other than A to Z stay as they are, whatever the system's language settings, so the
// result can be compared byte for byte with the fixed column names and row kinds.
std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Gives nullopt for an empty text and for one holding anything but digits, so "-5", "1.5" and
// "1,000" are all no number. Leading zeros do not count: "007" is 7. A number that is too long
// comes back as INT64_MAX, which then fails the caller's upper limit instead of being taken for a
// malformed cell.
std::optional<std::int64_t> DigitsValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // For a text of zeros alone the search finds nothing and returns npos. Taking the smaller of
  // that and the size puts first at the end, so "000" has no digits left to read and gives 0.
  const std::size_t first = std::min(text.find_first_not_of('0'), text.size());
  if (text.size() - first > kMostDigits) return INT64_MAX;
  std::int64_t value = 0;
  // At most 15 digits reach this loop, so the value stays below 10 to the power 15 and cannot
  // overflow 64 bits.
  for (std::size_t i = first; i < text.size(); ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// Where each column of the layout stands in the file (kMissing when left out), and which of
// the file's columns have a name.
struct Header {
  // The braces set every entry to 0, which would mean the file's first column. ReadHeader
  // therefore fills the array with kMissing before it reads any name.
  std::array<int, kSheetColumns> index{};
  // One flag for each cell of the header row, by place in the file. A false flag marks a column
  // whose heading is blank; data rows may not put anything there.
  std::vector<bool> named;
  [[nodiscard]] bool has(Column column) const {
    return index[static_cast<std::size_t>(column)] != kMissing;
  }
};

std::string AllColumnNames() {
  std::string names;
  for (const std::string_view name : kSheetColumnNames) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

// Turns a place counted from 0 into the number shown to the user: index 0 is "column 1".
std::string ColumnNumber(std::size_t index) {
  return "column " + std::to_string(index + 1);
}

// Columns may stand in any order and in any letter case, and blank headings are passed over. An
// unknown name, a name given twice or a missing row, club or slot column refuses the file; any
// other column may be left out, and its figures are then not changed.
Header ReadHeader(const SheetRow& row) {
  Header header;
  header.index.fill(kMissing);
  header.named.resize(row.cells.size());
  for (std::size_t i = 0; i < row.cells.size(); ++i) {
    const std::string name = LowerAscii(Trim(row.cells[i]));
    if (name.empty()) continue;
    // The heading has been put into lower case by now, so an entry of kSheetColumnNames can be
    // found only if it is written in lower case itself.
    const auto found = std::find(kSheetColumnNames.begin(), kSheetColumnNames.end(), name);
    if (found == kSheetColumnNames.end()) {
      Refuse(row.line, ColumnNumber(i),
             InQuotes(Trim(row.cells[i])) + " is not a column of the table (" + AllColumnNames() +
                 ")");
    }
    // The place of the name in kSheetColumnNames is used as the number of the SheetColumn, so the
    // list and the enumeration must keep the same order. If they differed, cells would be read as
    // another column's.
    int& index = header.index[static_cast<std::size_t>(found - kSheetColumnNames.begin())];
    if (index != kMissing) {
      Refuse(row.line, ColumnNumber(i),
             "the column " + InQuotes(name) + " is already " + ColumnNumber(index));
    }
    index = static_cast<int>(i);
    header.named[i] = true;
  }
  for (const Column required : {Column::kRow, Column::kClub, Column::kSlot}) {
    if (!header.has(required)) {
      Refuse(row.line, Name(required),
             "the header row has no column " + InQuotes(Name(required)) +
                 ", which says what a row is or which club or player it is");
    }
  }
  return header;
}

// What one player row asks for. An empty optional means "leave it alone", either because the
// column is left out or because the cell holds the current value. The line is kept so that a
// refusal while the change is applied can still point at the row in the sheet.
struct PlayerChange {
  int line = 0;
  int team = 0;
  int slot = 0;
  std::optional<std::string> name;
  std::optional<std::int64_t> position;
  std::optional<std::int64_t> strength;
};

struct ClubChange {
  int line = 0;
  int team = 0;
  std::optional<std::string> name;
  std::optional<std::int64_t> capacity;  // in places, a whole number of thousands
  std::optional<std::int64_t> gate;
  std::optional<std::int64_t> balance;
  std::optional<std::int64_t> ink;
};

// The club name a player row gives, checked once every club row has been read.
struct ClubNameOnPlayerRow {
  int line = 0;
  int team = 0;
  std::string text;
};

// The cells of one data row, read against the header and the game before the import.
class RowReader {
 public:
  RowReader(const Header& header, const SheetRow& row) : header_(header), row_(row) {}

  [[nodiscard]] int line() const { return row_.line; }
  // Whether the row gives the column: the header names it and the row reaches it (a row cut
  // short after its last filled cell gives none of the columns after it).
  [[nodiscard]] bool has(Column column) const {
    return header_.has(column) && index(column) < row_.cells.size();
  }

  // A column the row does not give reads as empty, just like a blank cell. Where the two must be
  // told apart, as in figure() and name(), has() is asked first.
  [[nodiscard]] std::string text(Column column) const {
    if (!has(column)) return {};
    return Trim(row_.cells[index(column)]);
  }

  // False for a row whose cells are all empty; refuses a filled cell in a column without a name.
  [[nodiscard]] bool holdsAnything() const {
    bool any = false;
    for (std::size_t i = 0; i < row_.cells.size(); ++i) {
      if (Trim(row_.cells[i]).empty()) continue;
      // A data row may have more cells than the header row, so the length is tested before the
      // flag is read. The loop does not stop at the first filled cell, because a stray one may
      // come later in the row.
      if (i >= header_.named.size() || !header_.named[i]) {
        refuse(ColumnNumber(i), "the cell lies in a column without a name in the header row");
      }
      any = true;
    }
    return any;
  }

  [[noreturn]] void refuse(Column column, std::string reason) const {
    Refuse(row_.line, Name(column), std::move(reason));
  }
  [[noreturn]] void refuse(std::string column, std::string reason) const {
    Refuse(row_.line, std::move(column), std::move(reason));
  }

  // A number that says which club or slot a row is.
  [[nodiscard]] int identifier(Column column, int lowest, int highest, const char* what) const {
    // A missing column, a row cut short and a blank cell all give an empty text here, and all are
    // refused. With 66 clubs, a cell of 70 gives "70" is not a club number (1..66), while a blank
    // one gives "the cell is empty; it must hold a club number (1..66)".
    const std::string cell = text(column);
    const auto value = DigitsValue(cell);
    if (!value || *value < lowest || *value > highest) {
      refuse(column,
             (cell.empty() ? std::string("the cell is empty") : InQuotes(cell) + " is not") +
                 (cell.empty() ? "; it must hold " : " ") + what + " (" + std::to_string(lowest) +
                 ".." + std::to_string(highest) + ")");
    }
    return static_cast<int>(*value);
  }

  // A figure a box edits: nullopt when the column is left out or the cell holds the current
  // value, else the new value, checked against the range the box stores.
  [[nodiscard]] std::optional<std::int64_t> figure(Column column, std::int64_t current,
                                                   std::int64_t lowest,
                                                   std::int64_t highest) const {
    if (!has(column)) return std::nullopt;
    const std::string cell = text(column);
    if (cell.empty()) refuse(column, "the cell is empty");
    const auto value = DigitsValue(cell);
    if (!value) refuse(column, InQuotes(cell) + " is not a whole number written in digits");
    // The comparison comes before the range checks so that a stored figure outside the range can
    // come back unchanged. A capacity stored as 0, for instance, is below the lowest value the box
    // takes, yet a sheet that still says 0 is accepted and changes nothing.
    if (*value == current) return std::nullopt;
    if (*value < lowest) refuse(column, cell + " is less than " + std::to_string(lowest));
    // The message quotes the cell and not the value, since a very long number has been replaced by
    // INT64_MAX.
    if (*value > highest) refuse(column, cell + " is more than " + std::to_string(highest));
    return value;
  }

  // A column only the export writes: the cell must hold what the game holds.
  void readOnlyNumber(Column column, std::int64_t actual) const {
    if (!has(column)) return;
    const std::string cell = text(column);
    // The cell is compared as a number, so 007 matches 7. A blank cell or one with other signs
    // gives nullopt, which differs from every number, 0 included, and so counts as changed.
    if (DigitsValue(cell) != actual) changedReadOnly(column, std::to_string(actual), cell);
  }

  void readOnlyWord(Column column, std::string_view actual) const {
    if (!has(column)) return;
    const std::string cell = text(column);
    // The cell alone is put into lower case, so the caller must pass a word that is already in
    // lower case.
    if (LowerAscii(cell) != actual) changedReadOnly(column, std::string(actual), cell);
  }

  // The columns of the other kind of row must be empty.
  void othersEmpty(bool (*belongsToOther)(Column), const char* rowKind) const {
    for (int i = 0; i < kSheetColumns; ++i) {
      const auto column = static_cast<Column>(i);
      // A column left out of the file reads as empty and passes, so a sheet with only one kind of
      // column is accepted.
      if (belongsToOther(column) && !text(column).empty()) {
        refuse(column, std::string("a ") + rowKind + " row has no " + Name(column) +
                           "; the cell must be empty");
      }
    }
  }

  // A changed name, checked as its box would take it; nullopt when the name is the current one.
  [[nodiscard]] std::optional<std::string> name(Column column, std::string_view current,
                                                int boxCharacters) const {
    if (!has(column)) return std::nullopt;
    const std::string cell = text(column);
    // The current name is let through before the length and letter checks, so a stored name that
    // would itself fail them does not stop the import as long as the sheet repeats it.
    if (cell == Trim(current)) return std::nullopt;
    if (cell.empty()) refuse(column, "the name is empty");
    if (cell.size() > static_cast<std::size_t>(boxCharacters)) {
      refuse(column, "the name has " + std::to_string(cell.size()) +
                         " characters and its box holds at most " + std::to_string(boxCharacters));
    }
    // Letters are tried one at a time so that the message can quote the one that is refused. The
    // name is returned as typed, without blanks at either end; the normalised form is not kept
    // here.
    for (const char c : cell) {
      if (!NormaliseName(std::string_view(&c, 1))) {
        refuse(column, "the name has a character that is not allowed (\"" + std::string(1, c) +
                           "\"; digits and signs other than ' - . are refused)");
      }
    }
    return cell;
  }

 private:
  [[noreturn]] void changedReadOnly(Column column, const std::string& actual,
                                    const std::string& cell) const {
    refuse(column, "the column is read-only: the game has " + actual + " here, not " +
                       (cell.empty() ? std::string("an empty cell") : InQuotes(cell)));
  }

  [[nodiscard]] std::size_t index(Column column) const {
    return static_cast<std::size_t>(header_.index[static_cast<std::size_t>(column)]);
  }

  // Both are references, so the header and the row must outlive the reader. In TableReader::read
  // they do: each reader is a temporary that ends with the handling of its row.
  const Header& header_;
  const SheetRow& row_;
};

// The whole table read and checked against the game before the import.
struct Changes {
  std::vector<ClubChange> clubs;
  std::vector<PlayerChange> players;
};

// Reads the game but does not change it: all it produces is the Changes list. An object serves for
// one table, since the lines seen, the names given and the changes gather in its members.
class TableReader {
 public:
  explicit TableReader(const Game& game) : game_(game) {
    for (int team = 1; team <= map::kTeams; ++team) {
      // The listing is made once for each club here, so that a player row needs only a look into
      // the stored slots and not a fresh sort of the squad.
      listed_[static_cast<std::size_t>(team)] = ListedSlots(game, team);
    }
  }

  // Needs at least the header row; ImportSheet turns away an empty table before calling this.
  Changes read(std::span<const SheetRow> rows) {
    const Header header = ReadHeader(rows.front());
    for (const SheetRow& row : rows.subspan(1)) readRow(RowReader(header, row));
    // This waits until all rows are read because a club's own row, which may give it a new name,
    // can stand below the rows of its players.
    for (const ClubNameOnPlayerRow& mention : mentions_) checkMention(mention);
    // Sorting makes the order of the edits depend on club and slot, not on how the user has sorted
    // the sheet. Clubs and players given twice have been refused, so no two entries compare equal
    // and a plain sort has just one result.
    std::sort(changes_.clubs.begin(), changes_.clubs.end(),
              [](const ClubChange& a, const ClubChange& b) { return a.team < b.team; });
    std::sort(changes_.players.begin(), changes_.players.end(),
              [](const PlayerChange& a, const PlayerChange& b) {
                return std::pair(a.team, a.slot) < std::pair(b.team, b.slot);
              });
    return changes_;
  }

 private:
  void readRow(const RowReader& row) {
    // Blank rows are skipped before the kind is looked at, as they would otherwise be refused for
    // an empty row cell.
    if (!row.holdsAnything()) return;
    const std::string kind = LowerAscii(row.text(Column::kRow));
    if (kind == kClubRowKind) {
      readClub(row);
    } else if (kind == kPlayerRowKind) {
      readPlayer(row);
    } else if (kind.empty()) {
      row.refuse(Column::kRow, "the cell is empty; it must say " + InQuotes(kClubRowKind) + " or " +
                                   InQuotes(kPlayerRowKind));
    } else {
      row.refuse(Column::kRow, InQuotes(row.text(Column::kRow)) + " is neither " +
                                   InQuotes(kClubRowKind) + " nor " + InQuotes(kPlayerRowKind));
    }
  }

  [[nodiscard]] Address record(int team) const {
    return game_.tables.teamRecordAddress[static_cast<std::size_t>(team)];
  }

  void readClub(const RowReader& row) {
    const int team = row.identifier(Column::kClub, 1, map::kTeams, "a club number");
    row.othersEmpty(IsPlayerColumn, "club");
    if (!row.text(Column::kSlot).empty()) {
      row.refuse(Column::kSlot, "a club row has no slot; the cell must be empty");
    }
    // emplace leaves an existing entry as it is, so for a repeated club seen still holds the line
    // of the first row, which the message names. A repeat is refused even when both rows say the
    // same.
    const auto [seen, fresh] = clubLines_.emplace(team, row.line());
    if (!fresh) {
      row.refuse(Column::kClub, "club " + std::to_string(team) + " is already on line " +
                                    std::to_string(seen->second));
    }
    const GameImage& image = game_.image;
    const Address at = record(team);
    ClubChange change;
    change.line = row.line();
    change.team = team;
    const std::string& caption = game_.teamCaption[static_cast<std::size_t>(team)];
    change.name = row.name(Column::kClubName, caption, kClubNameBoxCharacters);
    // Noted even when the name is the current one; checkMention compares the club names on player
    // rows with it.
    if (row.has(Column::kClubName)) newNames_[team] = row.text(Column::kClubName);
    row.readOnlyNumber(Column::kDivision, DivisionOfTeam(team));
    change.capacity = capacity(row, image.byteOr0(at + team_record::kCapacity));
    change.gate = row.figure(Column::kGate, image.wordOr0(at + team_record::kAverageGate),
                             limits::kAverageGate.first, limits::kAverageGate.last);
    change.balance = row.figure(Column::kBalance, image.tripleOr0(at + team_record::kBalance),
                                limits::kBalance.first, limits::kBalance.last);
    // Only the ink bits of the colour byte are compared and shown, so the other bits in that byte
    // have no effect on whether the row counts as changed.
    change.ink = row.figure(Column::kColour, image.byteOr0(at + team_record::kColour) & kInkMask, 0,
                            kHighestInk);
    // A row that changes nothing adds no entry, so a sheet returned as it was leads to no edits at
    // all.
    if (change.name || change.capacity || change.gate || change.balance || change.ink) {
      changes_.clubs.push_back(change);
    }
  }

  // The sheet gives places while the game stores thousands. With 30 stored, 30000 means no change,
  // 35000 is returned as 35000 and divided down only when it is applied, and 35500 is refused.
  static std::optional<std::int64_t> capacity(const RowReader& row, int stored) {
    if (!row.has(Column::kCapacity)) return std::nullopt;
    const std::string cell = row.text(Column::kCapacity);
    const auto places = DigitsValue(cell);
    // A cell that is no number skips this test and is refused by figure() below, which has the
    // fitting message.
    if (places && *places != std::int64_t{stored} * kPlacesPerCapacityUnit &&
        *places % kPlacesPerCapacityUnit != 0) {
      row.refuse(Column::kCapacity, cell + " is not a whole number of thousands");
    }
    return row.figure(Column::kCapacity, std::int64_t{stored} * kPlacesPerCapacityUnit,
                      std::int64_t{limits::kGroundCapacity.first} * kPlacesPerCapacityUnit,
                      std::int64_t{limits::kGroundCapacity.last} * kPlacesPerCapacityUnit);
  }

  void readPlayer(const RowReader& row) {
    const int team = row.identifier(Column::kClub, 1, map::kTeams, "a club number");
    row.othersEmpty(IsClubColumn, "player");
    const int slot = row.identifier(Column::kSlot, 0, map::kSquadSlots - 1, "a squad slot");
    const std::vector<int>& listed = listed_[static_cast<std::size_t>(team)];
    const auto player = SquadPlayer(game_.image, game_.tables, team, slot);
    // It is not enough that the slot holds a player. One whose position code lies outside 1..11 is
    // not shown in the team view, so a row for him is refused as well.
    if (!player || std::find(listed.begin(), listed.end(), slot) == listed.end()) {
      row.refuse(Column::kSlot, "club " + std::to_string(team) + " lists no player in slot " +
                                    std::to_string(slot) +
                                    " (a player changes club only by a transfer)");
    }
    const auto [seen, fresh] = playerLines_.emplace(std::pair(team, slot), row.line());
    if (!fresh) {
      row.refuse(Column::kSlot, "the player in slot " + std::to_string(slot) + " of club " +
                                    std::to_string(team) + " is already on line " +
                                    std::to_string(seen->second));
    }
    // The name is only noted here, since it cannot be judged until all club rows are known.
    // Leaving the column out skips the check.
    if (row.has(Column::kClubName)) {
      mentions_.push_back({row.line(), team, row.text(Column::kClubName)});
    }
    const PlayerFields fields = ReadPlayerFields(game_.image, *player);
    const StrengthLevels levels = LevelsOf(fields.strength);
    const int division = DivisionOfTeam(team);
    // Wage and price come from the element copies and the club's division, by the same calls as in
    // the team view, so the sheet is checked against the figures the user sees there.
    row.readOnlyNumber(Column::kWage, ComputePlayerWage(game_.copies, division, levels));
    row.readOnlyNumber(Column::kPrice,
                       std::llround(ComputePlayerValue(game_.copies, division, levels)));
    row.readOnlyNumber(Column::kGames, fields.games);
    row.readOnlyNumber(Column::kGoals, fields.goals);
    row.readOnlyWord(Column::kInjured, fields.isInjured() ? kInjuredYes : kInjuredNo);

    PlayerChange change;
    change.line = row.line();
    change.team = team;
    change.slot = slot;
    change.name = row.name(
        Column::kName, DecodePlayerName(game_.image, player->address, player->nameLength, false),
        kPlayerNameBoxCharacters);
    change.position = row.figure(Column::kPosition, fields.position(), limits::kPosition.first,
                                 limits::kPosition.last);
    change.strength = row.figure(Column::kStrength, fields.strength, limits::kStrength.first,
                                 limits::kStrength.last);
    if (change.name || change.position || change.strength) changes_.players.push_back(change);
  }

  // A player row may give either the club's current name or the one its own row brings in. If a
  // club called Reds is renamed Blues, its player rows may say Reds or Blues, but nothing else.
  void checkMention(const ClubNameOnPlayerRow& mention) const {
    const std::string caption = Trim(game_.teamCaption[static_cast<std::size_t>(mention.team)]);
    if (mention.text == caption) return;
    const auto renamed = newNames_.find(mention.team);
    if (renamed != newNames_.end() && renamed->second == mention.text) return;
    Refuse(mention.line, Name(Column::kClubName),
           "the column is read-only on a player row: club " + std::to_string(mention.team) +
               " is " + InQuotes(caption) + " here, not " + InQuotes(mention.text) +
               " (a club is renamed on its own row)");
  }

  const Game& game_;
  // One more entry than there are clubs, so that the club number is the index; entry 0 stays
  // unused.
  std::array<std::vector<int>, map::kTeams + 1> listed_;
  std::map<int, int> clubLines_;
  std::map<std::pair<int, int>, int> playerLines_;
  std::map<int, std::string> newNames_;
  std::vector<ClubNameOnPlayerRow> mentions_;
  Changes changes_;
};

// The changes applied to `game` in the documented order.
class Applier {
 public:
  // Works directly on the game it is given and undoes nothing when an edit is refused halfway. The
  // caller must therefore hand it a copy it can throw away.
  explicit Applier(Game& game) : game_(game) {}

  void apply(const Changes& changes) {
    for (const ClubChange& club : changes.clubs) {
      if (club.name) clubName(club);
    }
    std::vector<PlayerChange> renames;
    std::copy_if(changes.players.begin(), changes.players.end(), std::back_inserter(renames),
                 [](const PlayerChange& p) { return p.name.has_value(); });
    // Names that need no more bytes than their record has go first, so that the room they give up
    // is there for those that grow. With 0 bytes free, one name shrinking by 2 bytes makes way for
    // another growing by 2; in the other order the second would be refused. Within each group the
    // order by club and slot is kept.
    std::stable_partition(renames.begin(), renames.end(),
                          [this](const PlayerChange& p) { return !grows(p); });
    for (const PlayerChange& player : renames) playerName(player);
    for (const PlayerChange& player : changes.players) {
      if (player.position) {
        // Figures are handed over as text because the edit functions take what a box would hold.
        figure(
            player.line, Column::kPosition,
            SetPlayerPosition(game_, player.team, player.slot, std::to_string(*player.position)));
      }
    }
    bool strengthChanged = false;
    for (const PlayerChange& player : changes.players) {
      if (!player.strength) continue;
      figure(player.line, Column::kStrength,
             SetPlayerStrength(game_, player.team, player.slot, std::to_string(*player.strength)));
      strengthChanged = true;
    }
    // The totals are formed from the whole game, so one pass after the last strength covers all of
    // them. Left out, the league lines and the ranks would still show the old strengths.
    if (strengthChanged) RecomputeLeagueTotals(game_);
    for (const ClubChange& club : changes.clubs) clubFigures(club);
  }

 private:
  [[noreturn]] static void outsideMemory(int line, Column column, const char* what) {
    Refuse(line, Name(column),
           std::string(what) +
               " lies outside memory (a damaged snapshot), so nothing can be "
               "written there");
  }

  void clubName(const ClubChange& club) {
    const NameEdit edit = SetClubName(game_, club.team, *club.name);
    if (edit.outcome == NameOutcome::kWritten) return;
    if (edit.outcome == NameOutcome::kOutsideMemory) {
      outsideMemory(club.line, Column::kClubName, "the club's record");
    }
    Refuse(club.line, Name(Column::kClubName), "the name was not accepted");
  }

  [[nodiscard]] bool grows(const PlayerChange& player) const {
    const auto record = SquadPlayer(game_.image, game_.tables, player.team, player.slot);
    const auto normalised = NormaliseName(*player.name);
    // A player or name that cannot be judged counts as not growing. The rename itself then reports
    // what is wrong.
    if (!record || !normalised) return false;
    const int characters = std::min(static_cast<int>(normalised->size()), kPlayerNameBoxCharacters);
    // Bytes are compared, not letters, because the pool is filled by packed names. A name that
    // needs exactly the bytes it has now does not grow.
    return PackedLength(characters) > record->nameLength;
  }

  static std::string Bytes(int count) {
    return count == 1 ? std::string("1 byte") : std::to_string(count) + " bytes";
  }

  void playerName(const PlayerChange& player) {
    // The record and the free bytes are read before the edit, since the message for a lack of room
    // compares the new name with the old state.
    const auto before = SquadPlayer(game_.image, game_.tables, player.team, player.slot);
    const std::optional<int> free = BytesFree(game_.image, game_.tables);
    const NameEdit edit = SetPlayerName(game_, player.team, player.slot, *player.name);
    const std::string column = Name(Column::kName);
    // Each case returns, breaks or ends in a call that throws, so none runs on into the next.
    switch (edit.outcome) {
      case NameOutcome::kWritten:
        return;
      case NameOutcome::kNoRoom:
        // Figures are given only when they mean something. BytesFree can be nullopt or negative in
        // a damaged snapshot, and the second message then says so without numbers.
        if (before && free && *free >= 0) {
          // Only the difference is asked for: a name packed into 9 bytes in place of one of 7
          // needs 2 bytes more.
          const int needed =
              PackedLength(static_cast<int>(edit.normalised.size())) - before->nameLength;
          Refuse(player.line, column,
                 "the player pool has no room for the longer name: it needs " + Bytes(needed) +
                     " more and has " + Bytes(*free) + " free");
        }
        Refuse(player.line, column,
               "the player pool has no room for the longer name: a player record runs past the "
               "pool's end (a damaged snapshot)");
      case NameOutcome::kOutsidePool:
        Refuse(player.line, column,
               "the player's record, or one above it, does not lie wholly inside the player pool "
               "(a damaged snapshot), so his name cannot change its length");
      case NameOutcome::kNotAPlayer:
        Refuse(player.line, Name(Column::kSlot),
               "club " + std::to_string(player.team) + " lists no player in slot " +
                   std::to_string(player.slot));
      case NameOutcome::kOutsideMemory:
        outsideMemory(player.line, Column::kName, "the club's record");
      case NameOutcome::kIgnored:
        break;
    }
    Refuse(player.line, column, "the name was not accepted");
  }

  // Any outcome but kWritten ends the import, even though the cells have been checked before; the
  // default also catches outcomes that have no message of their own.
  static void figure(int line, Column column, const FigureEdit& edit) {
    switch (edit.outcome) {
      case FigureOutcome::kWritten:
        return;
      case FigureOutcome::kOutsideMemory:
        outsideMemory(line, column, "the field");
      case FigureOutcome::kNoPlayer:
        Refuse(line, Name(column), "the row's slot holds no player");
      default:
        Refuse(line, Name(column), "the value was not accepted");
    }
  }

  void clubFigures(const ClubChange& club) {
    if (club.capacity &&
        !SetGroundCapacity(game_, club.team,
                           static_cast<int>(*club.capacity / kPlacesPerCapacityUnit))) {
      outsideMemory(club.line, Column::kCapacity, "the club's record");
    }
    if (club.gate) {
      figure(club.line, Column::kGate,
             SetAverageGate(game_, club.team, std::to_string(*club.gate)));
    }
    if (club.balance) {
      figure(club.line, Column::kBalance,
             SetBalance(game_, club.team, std::to_string(*club.balance)));
    }
    if (club.ink) {
      // The ink is reached by stepping through the colours until the one asked for comes up.
      // Stepping before comparing is right because club.ink is set only when it differs from the
      // stored ink. Nothing else bounds the loop, so it relies on the cycle passing through every
      // ink from 0 to kHighestInk.
      for (;;) {
        const std::optional<int> ink = CycleClubColour(game_, club.team);
        if (!ink) outsideMemory(club.line, Column::kColour, "the club's record");
        if (*ink == *club.ink) break;
      }
    }
  }

  Game& game_;
};

}  // namespace

// Returns either the changed game or the first refusal met. Only Refused is caught, so other
// exceptions, such as running out of memory, go on to the caller.
std::variant<Game, SheetRefusal> ImportSheet(const Game& game, std::span<const SheetRow> rows) {
  if (rows.empty())
    return SheetRefusal{1, Name(Column::kRow), "the file is empty: it has no header row"};
  try {
    const Changes changes = TableReader(game).read(rows);
    // The copy is made after the whole table has passed its checks. If an edit is still refused,
    // the half-changed copy is dropped with the exception.
    Game result = game;
    Applier(result).apply(changes);
    return result;
  } catch (const Refused& refused) {
    return refused.refusal;
  }
}

}  // namespace quintrell
