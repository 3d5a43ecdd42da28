// The Quintrell Editor — what the editing layout shows for one club.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/control_numbers.h"
#include "game.h"
#include "image/pricing.h"
#include "user_locale.h"

namespace quintrell {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The 16 display colours: 0..7 normal, 8..15 bright.
[[nodiscard]] Rgb ZxPalette(int index);

/// An up-down control's range and position.
struct ArrowState {
  int position = 0;
  int min = 0;
  int max = 0;
  friend bool operator==(const ArrowState&, const ArrowState&) = default;
};

/// The four element arrows of one kind after ShowElementGroup: each is bounded by its stored
/// neighbours, the outer ends by the arrows' own limits.
struct ElementGroupView {
  std::string caption;                        // GroupBox1
  std::array<std::string, 4> wageText;        // Edit58..Edit61
  std::array<std::string, 4> valuationText;   // Edit84..Edit87
  std::array<ArrowState, 4> wageArrows;       // UpDown40..UpDown43
  std::array<ArrowState, 4> valuationArrows;  // UpDown2..UpDown5
};

/// The two team summary lines and the sums they come from.
struct TeamSummary {
  int listedPlayers = 0;
  int teamWageTotal = 0, teamWageMax = 0;
  int teamStrengthTotal = 0, teamStrengthMax = 0;
  double teamValue = 0;
  std::string wagesLine;     // Label2
  std::string strengthLine;  // Label11
};

/// Everything ShowTeam writes, in the window's terms. Texts are Windows-1252.
struct TeamView {
  int team = 1;
  /// Edit1..Edit87 by number (index 0 unused); every box ShowTeam does not fill is empty.
  std::array<std::string, numbers::kLastEdit + 1> edit;
  /// The Tag of name boxes Edit2..Edit19 by row 0..17: the squad slot shown, or 999.
  std::array<int, map::kSquadSlots> nameTag{};
  /// UpDown22..UpDown39 by row: the level total of the row's player; nullopt for an empty row,
  /// whose arrows keep what an earlier display left.
  std::array<std::optional<int>, map::kSquadSlots> levelArrows;
  int upDown1 = 1;
  int upDown20 = 1;
  /// UpDown44: the managed team; nullopt when there is none (the arrows keep their position).
  std::optional<int> upDown44;
  ElementGroupView elements;
  TeamSummary summary;
  std::string label1;   // bytes free
  std::string label12;  // all wages
  std::string label13;  // overall rank
  std::string label14;  // division rank
  std::string label15;  // all strengths
  std::string label18;  // team value
  std::string button2Caption = "Transfer";
  bool button2Enabled = false;
  bool button5Enabled = true;
  Rgb shape1;
  /// The levels of the last player listed (all 0 when none was).
  StrengthLevels currentLevels{};
};

/// The squad slots the team view lists, row by row: position codes 1..11 in turn, each in slot
/// order.
[[nodiscard]] std::vector<int> ListedSlots(const Game& game, int team);

/// The display of `team` (1..66) as ShowTeam builds it, step for step.
[[nodiscard]] TeamView ShowTeam(const Game& game, int team, const Locale& locale);

/// The element group for division d (1..3), from the image's tables.
[[nodiscard]] ElementGroupView ShowElementGroup(const GameImage& image, int division);
/// The summary lines of the players listed for `team`.
[[nodiscard]] TeamSummary ShowTeamSummary(const Game& game, int team, const Locale& locale);
/// The summary lines formed again from the players in the squad rows, after a strength change:
/// `nameTags` are the name boxes' Tags by row (TeamView::nameTag), each the squad slot of the
/// row's player or 999. The players are summed in row order from their stored strength bytes
/// and the element copies, as ShowTeamSummary sums the listed players; a Tag of 999, or one
/// whose slot no longer holds a usable record, adds nothing.
[[nodiscard]] TeamSummary ShowTeamSummaryOfRows(const Game& game, int team,
                                                const std::array<int, map::kSquadSlots>& nameTags,
                                                const Locale& locale);

/// What a squad row shows of its player after his strength changed.
struct PlayerRowFigures {
  std::string strengthText;  // the strength box: the stored strength byte
  std::string wageText;      // the wage box: ComputePlayerWage for the team's division
  int levelTotal = 0;        // the level arrows' position, 0..12
  StrengthLevels levels{};   // CurrentLevels, for the count labels (ElementCounts)
  friend bool operator==(const PlayerRowFigures&, const PlayerRowFigures&) = default;
};

/// The row figures of the player in squad slot `slot` (0..17) of `team`; nullopt for a row
/// without a player (999, an empty or unusable slot).
[[nodiscard]] std::optional<PlayerRowFigures> ShowPlayerRow(const Game& game, int team, int slot);

/// ComputeLeagueTotals into game.totals: after a strength or wage-element change, before the
/// league lines (ShowLeagueSummary) and the ranks (ShowRanks) are shown again. The load totals
/// stay as they are.
void RecomputeLeagueTotals(Game& game);

/// "All Wages: " and "All Strengths: " against the load totals (Label12, Label15).
[[nodiscard]] std::array<std::string, 2> ShowLeagueSummary(const Game& game, const Locale& locale);
/// "Overall Rank: n" and "Div d Rank: n" (Label13, Label14).
[[nodiscard]] std::array<std::string, 2> ShowRanks(const Game& game, int team);
/// "Bytes Free: n" (Label1); "Bytes Free: n/a" when no squad holds a player, or when a record
/// runs past the pool's end (a damaged snapshot), which leaves no bytes free to count.
[[nodiscard]] std::string ShowBytesFree(const Game& game);

}  // namespace quintrell
