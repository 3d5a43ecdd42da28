// The Quintrell Editor — the player report of the hover hints and its scout texts.
#include "reports/scout_report.h"

#include <algorithm>

#include "image/packed_text.h"
#include "image/pricing.h"
#include "reports/report_list.h"

namespace quintrell {

namespace {

using Table = std::array<std::array<Address, 4>, 5>;

// In each row of the three tables the addresses fall as the level rises, so a row must not be put
// in address order: the column is the level itself, or the summary column in the last row.
constexpr Table kGroupA = {{
    {0xC8D8, 0xC8CE, 0xC8BC, 0xC8A4},
    {0xC91C, 0xC90B, 0xC8F9, 0xC8E8},
    {0xC944, 0xC93C, 0xC932, 0xC927},
    {0xC979, 0xC96C, 0xC95C, 0xC94C},
    {0xC9C5, 0xC9B8, 0xC9A4, 0xC992},
}};
constexpr Table kGroupB = {{
    {0xCA03, 0xC9FA, 0xC9E8, 0xC9D4},
    {0xCA54, 0xCA40, 0xCA27, 0xCA14},
    {0xCA96, 0xCA87, 0xCA71, 0xCA60},
    {0xCAE7, 0xCAD6, 0xCABF, 0xCAA7},
    {0xCB3C, 0xCB23, 0xCB0F, 0xCAFB},
}};
constexpr Table kGroupC = {{
    {0xCB8A, 0xCB76, 0xCB61, 0xCB4F},
    {0xCBD4, 0xCBC5, 0xCBB4, 0xCB9F},
    {0xCC10, 0xCC03, 0xCBEE, 0xCBDC},
    {0xCC4C, 0xCC3A, 0xCC27, 0xCC17},
    {0xCC95, 0xCC7C, 0xCC6D, 0xCC58},
}};

constexpr std::size_t kSummaryLine = 4;
constexpr double kTopPriceFactor = 1.15;

// The summary column of a level sum 0..12: 0-3, 4-7, 8-11, 12.
std::size_t SummaryColumn(int levelSum) {
  // The division makes the bands: 7 / 4 is 1 and 8 / 4 is 2. Four levels of at most 3 add up to
  // 12, which gives column 3; the cap keeps a larger sum from indexing past the row.
  return static_cast<std::size_t>(std::min(levelSum / 4, 3));
}

// The two flags are independent, and a player with both gets "InjuredReserve", with no separator.
std::string Status(const PlayerFields& fields) {
  if (!fields.isInjured() && !fields.isReserve()) return "Team";
  return std::string(fields.isInjured() ? "Injured" : "") + (fields.isReserve() ? "Reserve" : "");
}

}  // namespace

// The groups are not plain ranges: code 10 belongs with 2..7, although its neighbours 9 and 11 are
// in group C.
std::optional<ScoutGroup> ScoutGroupOf(int position) {
  switch (position) {
    case 1:
      return ScoutGroup::kA;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
      return ScoutGroup::kB;
    case 8:
    case 9:
    case 11:
      return ScoutGroup::kC;
    default:
      return std::nullopt;
  }
}

const Table& ScoutTextTable(ScoutGroup group) {
  switch (group) {
    case ScoutGroup::kA:
      return kGroupA;
    case ScoutGroup::kB:
      return kGroupB;
    case ScoutGroup::kC:
      break;
  }
  return kGroupC;
}

std::string DecodeScoutText(const GameImage& image, Address address) {
  return DecodePlayerName(image, address, image.byteOr0(address), true);
}

std::vector<std::string> ScoutLines(const GameImage& image, int position, std::uint8_t strength) {
  const auto group = ScoutGroupOf(position);
  // Without a group there is no table to index, so PlayerReport ends after the two prices for such
  // a player.
  if (!group) return {};
  const Table& table = ScoutTextTable(*group);
  const StrengthLevels levels = LevelsOf(strength);
  std::vector<std::string> lines;
  for (std::size_t line = 0; line < levels.size(); ++line) {
    // The line picks the row and its level the column. In group A, levels 3, 2, 0, 1 take the
    // texts at 0xC8A4, 0xC8F9, 0xC944 and 0xC96C; their sum 6 then takes summary column 1, at
    // 0xC9B8.
    lines.push_back(DecodeScoutText(image, table[line][static_cast<std::size_t>(levels[line])]));
  }
  lines.push_back(DecodeScoutText(image, table[kSummaryLine][SummaryColumn(LevelTotal(levels))]));
  return lines;
}

std::string PlayerReport(const Game& game, int team, const std::string& name,
                         const PlayerFields& fields, const Locale& locale) {
  // The value is worked out from game.copies and the division of `team`, while the scout texts
  // further down are read from game.image. The top price multiplies this value itself, not the
  // formatted amount.
  const double value =
      ComputePlayerValue(game.copies, DivisionOfTeam(team), LevelsOf(fields.strength));
  std::string report = name + "\rPlayed: " + ZeroPadded(fields.games, 2) +
                       " Scored: " + ZeroPadded(fields.goals, 3) + " Status: " + Status(fields) +
                       "\r\rScout Report\r============\rLIKELY TO SELL FOR MORE THAN " +
                       locale.money(value) + "\rA TOP PRICE WOULD BE AROUND " +
                       locale.money(value * kTopPriceFactor);
  for (const std::string& line : ScoutLines(game.image, fields.position(), fields.strength)) {
    // The CR goes in front of each line, so the report does not end with one.
    report += "\r" + line;
  }
  return report;
}

}  // namespace quintrell
