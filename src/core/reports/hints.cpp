// The Quintrell Editor — the hover reports over the rankings list.
#include "reports/hints.h"

#include <charconv>

#include "editing/limits.h"
#include "image/packed_text.h"
#include "image/player_pool.h"
#include "image/pricing.h"
#include "reports/scout_report.h"

namespace quintrell {

namespace {

// What the scan of the league collects for one report.
struct Scan {
  // Counted over the usable squad slots of the clubs that fit the report's inputs, one step for
  // each player found.
  int squadCount = 0;
  int wageSum = 0, strengthSum = 0;
  int possibleWages = 0, possibleStrength = 0;
  double clubValuation = 0;
  // Taken from the club's record by CollectClub and overwritten, not summed. divisionOffset is the
  // number of league places above the club's division.
  int gamesPlayed = 0, lastHomeGate = 0, leaguePosition = 0, divisionOffset = 0;
  std::string divisionText;
  // Players of the whole league, whatever their club, whose figure in the hovered column equals
  // the row's.
  int count = 0;
  std::optional<std::string> playerReport;
};

// The whole text as a decimal integer; nullopt for anything else, which then equals no figure.
std::optional<int> ReadInteger(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // Both tests are needed: from_chars stops quietly at the first character that is no digit, so
  // "12a" gives no error but leaves ptr short of the end. Leading blanks, an empty text and a
  // number too large for int are refused as well.
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// An unreadable text must match no player; treating it as 0 would count the players whose figure
// is 0.
bool Equals(const std::optional<int>& wanted, int figure) {
  return wanted && *wanted == figure;
}

// Runs once for each player of a fitting club and reads the same record again each time, which is
// harmless because it assigns. A club without a usable squad slot leaves the starting values in
// place.
void CollectClub(Scan& scan, const GameImage& image, Address record) {
  using namespace team_record;
  scan.gamesPlayed = image.byteOr0(record + kPlayed);
  scan.lastHomeGate = image.wordOr0(record + kLastHomeGate);
  const std::uint8_t byte0 = image.byteOr0(record + kDivisionAndPosition);
  scan.leaguePosition = LeaguePosition(byte0);
  const int division = DivisionBits(byte0);
  if (division != 0) {
    scan.divisionText = "Division " + std::to_string(division);
    // With 22 clubs to a division, division 3 gives 44.
    scan.divisionOffset = map::kTeamsPerDivision * (division - 1);
  }
}

std::string Suffix(int place) {
  switch (place) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return place >= 4 && place <= map::kTeamsPerDivision ? "th" : "";
  }
}

// The cast comes before the division so that the fraction survives: 3 of 4 gives 75, where
// integers would give 0. An empty squad has nothing possible, and "n/a" avoids dividing by zero.
std::string Percentage(int part, int whole, const Locale& locale) {
  if (whole == 0) return "n/a";
  return FixedText(static_cast<double>(part) / whole * 100, 3, 1, locale) + "%";
}

std::string OutOf(const char* label, int sum, int possible, int digits, const Locale& locale) {
  return label + ZeroPadded(sum, digits) + " out of " + ZeroPadded(possible, digits) +
         " possible (" + Percentage(sum, possible, locale) + ")";
}

// The figure in brackets is the place in the whole league: fifth in division 2 has 22 places above
// its division and reads 27/66.
std::string ClubSummary(const std::string& club, const Scan& scan, const Locale& locale) {
  return club + "\rTeam Valuation: " + locale.money(scan.clubValuation) +
         "   Games Played: " + ZeroPadded(scan.gamesPlayed, 2) +
         "\rCurrent League Position: " + std::to_string(scan.leaguePosition) +
         Suffix(scan.leaguePosition) + " in " + scan.divisionText + " (" +
         ZeroPadded(scan.leaguePosition + scan.divisionOffset, 2) + "/" +
         std::to_string(map::kTeams) + ")\rSquad Size: " + ZeroPadded(scan.squadCount, 2) +
         " players   Last Home Gate: " + ZeroPadded(scan.lastHomeGate, 5);
}

// One pass over the squads gathers the figures for whichever report is asked. Two parts run side
// by side for each player: the sums of the fitting club, and the league-wide count for columns 1
// to 3 of the player modes. BuildHintText then picks what its column needs.
Scan ScanLeague(const Game& game, RankingsMode mode, const HintInputs& inputs,
                const Locale& locale) {
  const GameImage& image = game.image;
  const bool playerModes = mode != RankingsMode::kTeams;
  const bool goldenBoot = mode == RankingsMode::kGoldenBoot;
  const std::optional<int> keyValue = ReadInteger(inputs.keyText);
  const std::optional<int> position = ReadInteger(inputs.positionText);
  const std::optional<int> figure = ReadInteger(inputs.figureText);
  Scan scan;
  for (int team = 1; team <= map::kTeams; ++team) {
    const Address record = game.tables.teamRecordAddress[static_cast<std::size_t>(team)];
    const int division = DivisionOfTeam(team);
    // A club is recognised by its trimmed name, because the list row carries text and no team
    // number. Clubs that share a name would have their squads summed together, with the record's
    // figures taken from the later one.
    const bool clubMatches = (playerModes && inputs.column == 1) ||
                             Trim(ProcessTeamName(image, record)) == inputs.keyText;
    // The last of the division's four wage elements: division 2 uses index 4 * 1 + 3 = 7. It is
    // the figure one player adds to the possible wages.
    const int possibleWage =
        4 * game.copies.wageElementCopy[static_cast<std::size_t>(4 * (division - 1) + 3)];
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      const auto player = SquadPlayer(image, game.tables, team, slot);
      if (!player) continue;
      const PlayerFields fields = ReadPlayerFields(image, *player);
      const StrengthLevels levels = LevelsOf(fields.strength);
      const int wage = ComputePlayerWage(game.copies, division, levels);
      if (clubMatches) {
        ++scan.squadCount;
        // The row is found again by club, position and figure, and the name is decoded last, for
        // the few players that pass. The figure must be the one HintInputsFor put into figureText:
        // goals in the Golden Boot, strength otherwise.
        if (playerModes && inputs.column == 4 && Equals(position, fields.position()) &&
            Equals(figure, goldenBoot ? fields.goals : fields.strength)) {
          const std::string name =
              Trim(DecodePlayerName(image, player->address, player->nameLength, false));
          if (name == inputs.playerName) {
            scan.playerReport = PlayerReport(game, team, name, fields, locale);
          }
        }
        CollectClub(scan, image, record);
        scan.strengthSum += fields.strength;
        // The maximum grows with the squad: 15 players make 15 times the highest strength, so the
        // percentage measures the players present, not the empty slots.
        scan.possibleStrength += limits::kStrength.last;
        scan.clubValuation += ComputePlayerValue(game.copies, division, levels);
        scan.wageSum += wage;
        scan.possibleWages += possibleWage;
      }
      if (!playerModes) continue;
      switch (inputs.column) {
        case 1:
          // The comparison adds 1 when it holds and 0 when not. The figure for each column must
          // follow the order of the list's columns in this mode.
          scan.count += Equals(keyValue, goldenBoot ? fields.goals : wage);
          break;
        case 2:
          scan.count += Equals(keyValue, goldenBoot ? fields.games : fields.strength);
          break;
        case 3:
          scan.count += Equals(keyValue, fields.position());
          break;
        default:
          break;
      }
    }
  }
  return scan;
}

}  // namespace

HintSettings ResetHints() {
  return HintSettings{true, false};
}

std::optional<int> HoveredColumn(RankingsMode mode, int x) {
  int right = 0;
  const auto columns = RankingsColumns(mode);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // With widths 50 and 80, x = 50 still belongs to column 0 and x = 51 to column 1. Zero and
    // negative positions fall into column 0.
    right += columns[i].width;
    if (right >= x) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<HintInputs> HintInputsFor(const RankingsList& list, int row, int column) {
  const int columns = static_cast<int>(RankingsColumns(list.mode).size());
  if (row < 0 || static_cast<std::size_t>(row) >= list.rows.size() || column < 0 ||
      column >= columns) {
    return std::nullopt;
  }
  const ListRow& cells = list.rows[static_cast<std::size_t>(row)];
  // The caption is column 0, so column c lies in subItems[c - 1]. A row with fewer cells gives an
  // empty text instead of a read past the end.
  const auto cell = [&cells](int c) {
    return static_cast<std::size_t>(c - 1) < cells.subItems.size()
               ? cells.subItems[static_cast<std::size_t>(c - 1)]
               : std::string();
  };
  HintInputs inputs;
  inputs.column = column;
  if (column == 0) {
    inputs.keyText = cells.caption;
  } else if (list.mode == RankingsMode::kTeams) {
    // The club's name, since each report of the Teams mode past the rank is about the club and
    // ScanLeague looks it up by this text.
    inputs.keyText = cell(4);
  } else if (column <= 3) {
    inputs.keyText = cell(column);
  } else {
    // In the player modes the club's name is in column 5. The Name column needs it too, to narrow
    // the search to one squad.
    inputs.keyText = cell(5);
    if (column == 4) {
      inputs.playerName = cell(4);
      inputs.positionText = cell(3);
      inputs.figureText = cell(list.mode == RankingsMode::kGoldenBoot ? 1 : 2);
    }
  }
  return inputs;
}

std::optional<std::string> BuildHintText(const Game& game, RankingsMode mode,
                                         const HintInputs& inputs, const Locale& locale) {
  const int column = inputs.column;
  if (column < 0 || column >= static_cast<int>(RankingsColumns(mode).size())) return std::nullopt;
  // The rank is already in the row, so this answer comes before the scan of the league.
  if (column == 0) return "Rank: " + inputs.keyText;
  const Scan scan = ScanLeague(game, mode, inputs, locale);
  if (mode == RankingsMode::kTeams) {
    switch (column) {
      case 1:
        return OutOf("Wages: ", scan.wageSum, scan.possibleWages, 5, locale);
      case 2:
        return OutOf("Strength: ", scan.strengthSum, scan.possibleStrength, 4, locale);
      case 3:
        return OutOf("Total: ", scan.wageSum + scan.strengthSum,
                     scan.possibleWages + scan.possibleStrength, 5, locale);
      default:
        return ClubSummary(inputs.keyText, scan, locale);
    }
  }
  const bool goldenBoot = mode == RankingsMode::kGoldenBoot;
  const std::string count = ZeroPadded(scan.count, 3);
  // For display only. A key that is no number shows as 0, and the count beside it is 0 as well,
  // because ScanLeague matched nothing.
  const long long key = ReadInteger(inputs.keyText).value_or(0);
  switch (column) {
    case 1:
      return goldenBoot ? count + " players have scored " + ZeroPadded(key, 3) + " goals"
                        : count + " players with wages " + ZeroPadded(key, 3);
    case 2:
      return goldenBoot ? count + " players have played " + ZeroPadded(key, 3) + " games"
                        : count + " players with strength " + ZeroPadded(key, 3);
    case 3:
      return count + " players at position " + ZeroPadded(key, 2);
    case 4:
      // Empty when no player fitted the club, name, position and figure together.
      return scan.playerReport;
    default:
      return ClubSummary(inputs.keyText, scan, locale);
  }
}

std::optional<std::string> HoverReport(const Game& game, const RankingsList& list, int row,
                                       int column, const Locale& locale) {
  const auto inputs = HintInputsFor(list, row, column);
  if (!inputs) return std::nullopt;
  return BuildHintText(game, list.mode, *inputs, locale);
}

}  // namespace quintrell
