// The Quintrell Editor — what the editing layout shows for one club.
#include "reports/team_view.h"

#include <algorithm>
#include <vector>

#include "editing/control_numbers.h"
#include "editing/limits.h"
#include "editing/selection.h"
#include "image/packed_text.h"
#include "image/player_pool.h"

namespace quintrell {
namespace {

constexpr std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},
    {0, 0, 205},
    {205, 0, 0},
    {205, 0, 205},
    {0, 205, 0},
    {0, 205, 205},
    {205, 205, 0},
    {205, 205, 205},
    {0, 0, 0},
    {0, 0, 255},
    {255, 0, 0},
    {255, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

// One player as the squad rows list him.
struct ListedRow {
  int slot = 0;
  PlayerRecord record;
  PlayerFields fields;
  StrengthLevels levels{};
  int wage = 0;
  double value = 0;
};

// The player of (team, slot) priced for the team's division; nullopt for an empty or unusable
// slot.
std::optional<ListedRow> RowOf(const Game& game, int team, int slot) {
  const auto record = SquadPlayer(game.image, game.tables, team, slot);
  if (!record) return std::nullopt;
  const PlayerFields fields = ReadPlayerFields(game.image, *record);
  const int division = DivisionOfTeam(team);
  ListedRow row{slot, *record, fields, LevelsOf(fields.strength), 0, 0};
  row.wage = ComputePlayerWage(game.copies, division, row.levels);
  row.value = ComputePlayerValue(game.copies, division, row.levels);
  return row;
}

// The rows of the team view: position codes 1..11 in turn, each in slot order. Players with
// any other code are not listed.
std::vector<ListedRow> ListSquad(const Game& game, int team) {
  std::vector<ListedRow> rows;
  for (int slot = 0; slot < map::kSquadSlots; ++slot) {
    const auto row = RowOf(game, team, slot);
    if (row && limits::kPosition.contains(row->fields.position())) rows.push_back(*row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const ListedRow& a, const ListedRow& b) {
    return a.fields.position() < b.fields.position();
  });
  return rows;
}

// "n%" of a quotient, or "n/a" when the quotient has no value (nothing to divide by).
std::string Percentage(double numerator, double denominator, int p, int d, const Locale& locale) {
  if (denominator == 0) return "n/a";
  return FixedText(numerator / denominator * 100, p, d, locale) + "%";
}

std::string Average(double total, int count, const Locale& locale) {
  if (count == 0) return "n/a";
  return FixedText(total / count, 4, 0, locale);
}

// An element's arrows, bounded by its stored neighbours and never beyond the arrows' own
// limits lowest..highest, so that no click can reach a position the element may not hold. The
// bounds are taken into those limits first; should a damaged table have neighbours that cross
// (element 2 above element 3), the upper bound is then raised to the lower one, so the range
// is never empty. The position is kept inside the range as the control keeps it.
//
// Until the user first moves them, the arrows of an element stored outside its range (a 0, a
// valuation above 2500, a value above its upper neighbour or below its lower one) therefore
// stand at the nearest end of the range, not at the stored value: the first click stores that
// end or the position one step inside it, and from then on the element is in range again.
// Between crossed neighbours the range is the one position of the lower neighbour, and every
// click stores it.
ArrowState Bounded(int value, int min, int max, int lowest, int highest) {
  min = std::clamp(min, lowest, highest);
  max = std::max(std::clamp(max, lowest, highest), min);
  return {std::clamp(value, min, max), min, max};
}

// The arrows' position for a valuation element v: v ÷ 5, rounded down (1234 stands at 246).
// As a lower bound a neighbour's value is rounded up instead, so that no position below it
// is reachable: after a neighbour of 1234 the arrows stop at 247 (1235), not at 246 (1230),
// which would put the element below its neighbour.
int ValuationPosition(int value) {
  return value / limits::kValuationStep;
}
int ValuationLowerBound(int neighbour) {
  return (neighbour + limits::kValuationStep - 1) / limits::kValuationStep;
}

}  // namespace

Rgb ZxPalette(int index) {
  return kPalette[static_cast<std::size_t>(index & 15)];
}

ElementGroupView ShowElementGroup(const GameImage& image, int division) {
  ElementGroupView view;
  view.caption = "Div " + std::to_string(division) + " Wage/Valuation Elements";
  std::array<int, 4> wage{};
  std::array<int, 4> valuation{};
  const Address wageBase = map::kWageElements + 4u * static_cast<Address>(division - 1);
  const Address valuationBase = map::kValuationElements + 8u * static_cast<Address>(division - 1);
  for (std::size_t i = 0; i < 4; ++i) {
    wage[i] = image.byteOr0(wageBase + static_cast<Address>(i));
    valuation[i] = image.wordOr0(valuationBase + 2 * static_cast<Address>(i));
    view.wageText[i] = std::to_string(wage[i]);
    view.valuationText[i] = std::to_string(valuation[i]);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const int wageMin = i == 0 ? limits::kWageArrows.first : wage[i - 1];
    const int wageMax = i == 3 ? limits::kWageArrows.last : wage[i + 1];
    view.wageArrows[i] =
        Bounded(wage[i], wageMin, wageMax, limits::kWageArrows.first, limits::kWageArrows.last);
    const int valuationMin =
        i == 0 ? limits::kValuationArrows.first : ValuationLowerBound(valuation[i - 1]);
    const int valuationMax =
        i == 3 ? limits::kValuationArrows.last : ValuationPosition(valuation[i + 1]);
    view.valuationArrows[i] =
        Bounded(ValuationPosition(valuation[i]), valuationMin, valuationMax,
                limits::kValuationArrows.first, limits::kValuationArrows.last);
  }
  return view;
}

namespace {

TeamSummary SummaryOf(const Game& game, int team, const std::vector<ListedRow>& rows,
                      const Locale& locale) {
  const int division = DivisionOfTeam(team);
  const int highestWage =
      game.copies.wageElementCopy[static_cast<std::size_t>(4 * (division - 1) + 3)];
  TeamSummary s;
  for (const ListedRow& row : rows) {
    ++s.listedPlayers;
    s.teamStrengthTotal += row.fields.strength;
    s.teamStrengthMax += limits::kStrength.last;
    s.teamWageMax += 4 * highestWage;
    s.teamWageTotal += row.wage;
    s.teamValue += row.value;
  }
  s.wagesLine = "Wages: " + std::to_string(s.teamWageTotal) + " (" +
                Percentage(s.teamWageTotal, s.teamWageMax, 3, 1, locale) +
                ") Av: " + Average(s.teamWageTotal, s.listedPlayers, locale);
  s.strengthLine = "Strength: " + std::to_string(s.teamStrengthTotal) + " (" +
                   Percentage(s.teamStrengthTotal, s.teamStrengthMax, 3, 1, locale) +
                   ") Av: " + Average(s.teamStrengthTotal, s.listedPlayers, locale);
  return s;
}

}  // namespace

TeamSummary ShowTeamSummary(const Game& game, int team, const Locale& locale) {
  return SummaryOf(game, team, ListSquad(game, team), locale);
}

TeamSummary ShowTeamSummaryOfRows(const Game& game, int team,
                                  const std::array<int, map::kSquadSlots>& nameTags,
                                  const Locale& locale) {
  std::vector<ListedRow> rows;
  for (const int slot : nameTags) {
    if (const auto row = RowOf(game, team, slot)) rows.push_back(*row);
  }
  return SummaryOf(game, team, rows, locale);
}

std::optional<PlayerRowFigures> ShowPlayerRow(const Game& game, int team, int slot) {
  const auto row = RowOf(game, team, slot);
  if (!row) return std::nullopt;
  return PlayerRowFigures{std::to_string(row->fields.strength), std::to_string(row->wage),
                          LevelTotal(row->levels), row->levels};
}

void RecomputeLeagueTotals(Game& game) {
  game.totals = ComputeLeagueTotals(game.image, game.tables, game.copies);
}

std::array<std::string, 2> ShowLeagueSummary(const Game& game, const Locale& locale) {
  const std::int32_t w = game.totals.leagueWageTotal;
  const std::int32_t s = game.totals.leagueStrengthTotal;
  return {"All Wages: " + std::to_string(w) + " (" +
              Percentage(w, game.loadWageTotal, 5, 2, locale) + ")",
          "All Strengths: " + std::to_string(s) + " (" +
              Percentage(s, game.loadStrengthTotal, 5, 2, locale) + ")"};
}

std::array<std::string, 2> ShowRanks(const Game& game, int team) {
  return {"Overall Rank: " + std::to_string(OverallRank(game.totals, team)),
          "Div " + std::to_string(DivisionOfTeam(team)) +
              " Rank: " + std::to_string(DivisionRank(game.totals, team))};
}

std::string ShowBytesFree(const Game& game) {
  // A negative count is no figure to act on: like the damaged managed club, it shows as "n/a".
  const std::optional<int> bytesFree = BytesFree(game.image, game.tables);
  if (!bytesFree || *bytesFree < 0) return "Bytes Free: n/a";
  return "Bytes Free: " + std::to_string(*bytesFree);
}

TeamView ShowTeam(const Game& game, int team, const Locale& locale) {
  const GameImage& image = game.image;
  const Address record = game.tables.teamRecordAddress[static_cast<std::size_t>(team)];
  const int division = DivisionOfTeam(team);
  TeamView view;
  view.team = team;
  view.upDown1 = team;
  auto edit = [&view](int number) -> std::string& {
    return view.edit[static_cast<std::size_t>(number)];
  };

  int filledSlots = 0;
  for (int slot = 0; slot < map::kSquadSlots; ++slot) {
    if (SquadPlayer(image, game.tables, team, slot)) ++filledSlots;
  }
  view.button2Enabled = filledSlots >= kMinPlayersForTransfer;

  view.shape1 = ZxPalette(image.byteOr0(record + team_record::kColour) & 7);
  edit(1) = game.teamCaption[static_cast<std::size_t>(team)];

  // The managed club. A stored team number above 66 can only come from a damaged snapshot;
  // it is shown like "no managed club" rather than followed past the team pointer table.
  const int managed = image.byteOr0(map::kManagedTeam);
  if (managed >= 1 && managed <= map::kTeams) {
    edit(numbers::kRatingBox) =
        std::to_string(image.wordOr0(map::kManagerRating) / map::kRatingScale);
    const Address managedRecord =
        image.wordOr0(map::kTeamPointerTable + 2 * static_cast<Address>(managed - 1));
    edit(numbers::kManagedNameBox) = Trim(ProcessTeamName(image, managedRecord));
    view.upDown44 = managed;
    edit(numbers::kManagedBalanceBox) = std::to_string(image.tripleOr0(
        game.tables.teamRecordAddress[static_cast<std::size_t>(managed)] + team_record::kBalance));
  } else {
    edit(numbers::kManagedNameBox) = edit(numbers::kManagedBalanceBox) = edit(numbers::kRatingBox) =
        "n/a";
  }

  // A capacity stored as 0 or above 250 (a damaged or foreign snapshot) is shown as it is; the
  // ground arrows stand at 1 or 250 for it, so the first click stores 1 or 2, 249 or 250.
  const int capacity = image.byteOr0(record + team_record::kCapacity);
  edit(numbers::kGroundBox) = std::to_string(capacity) + "000";
  view.upDown20 = std::clamp(capacity, limits::kGroundCapacity.first, limits::kGroundCapacity.last);
  edit(numbers::kGateBox) = std::to_string(image.wordOr0(record + team_record::kAverageGate));
  edit(numbers::kBalanceBox) = std::to_string(image.tripleOr0(record + team_record::kBalance));

  view.elements = ShowElementGroup(image, division);
  for (std::size_t i = 0; i < 4; ++i) {
    edit(numbers::kWageElementBox + static_cast<int>(i)) = view.elements.wageText[i];
    edit(numbers::kValuationElementBox + static_cast<int>(i)) = view.elements.valuationText[i];
  }

  view.nameTag.fill(kEmptyRowTag);
  const std::vector<ListedRow> rows = ListSquad(game, team);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const ListedRow& r = rows[row];
    const int k = static_cast<int>(row);
    edit(numbers::kPositionBox + k) = std::to_string(r.fields.position());
    view.nameTag[row] = r.slot;
    edit(numbers::kStrengthBox + k) = std::to_string(r.fields.strength);
    view.currentLevels = r.levels;
    edit(numbers::kWageBox + k) = std::to_string(r.wage);
    view.levelArrows[row] = LevelTotal(r.levels);
    edit(numbers::kNameBox + k) =
        TrimRight(DecodePlayerName(image, r.record.address, r.record.nameLength, false));
  }

  view.summary = SummaryOf(game, team, rows, locale);
  const auto league = ShowLeagueSummary(game, locale);
  view.label12 = league[0];
  view.label15 = league[1];
  view.label18 = "Team Value: " + locale.money(view.summary.teamValue);
  const auto ranks = ShowRanks(game, team);
  view.label13 = ranks[0];
  view.label14 = ranks[1];
  view.label1 = ShowBytesFree(game);
  view.button5Enabled = GoldenBootAvailable(image);
  return view;
}

std::vector<int> ListedSlots(const Game& game, int team) {
  std::vector<int> slots;
  for (const ListedRow& row : ListSquad(game, team)) slots.push_back(row.slot);
  return slots;
}

}  // namespace quintrell
