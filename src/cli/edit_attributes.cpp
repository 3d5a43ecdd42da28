// The Quintrell Editor — `quintrell edit`: a player's position and strength.
#include "edit_apply.h"
#include "editing/attributes.h"
#include "editing/limits.h"
#include "image/player_pool.h"
#include "reports/team_view.h"
#include "text_codec.h"

namespace quintrell::cli {

Applied ApplyPosition(EditSession& session, Arguments args) {
  const int team = args[0].number;
  const int slot = args[1].number;
  const QString& value = args[2].text;
  return FigureRefusal(SetPlayerPosition(session.game, team, slot, ToCp1252(value)), value,
                       limits::kPosition, team, slot);
}

// After a strength change the window computes the league totals again, so a later operation
// sees them as the window would.
Applied ApplyStrength(EditSession& session, Arguments args) {
  const int team = args[0].number;
  const int slot = args[1].number;
  const QString& value = args[2].text;
  const FigureEdit edit = SetPlayerStrength(session.game, team, slot, ToCp1252(value));
  if (edit.written()) RecomputeLeagueTotals(session.game);
  return FigureRefusal(edit, value, limits::kStrength, team, slot);
}

Applied ApplyStep(EditSession& session, Arguments args) {
  Game& game = session.game;
  const int team = args[0].number;
  const int slot = args[1].number;
  const bool up = args[2].number == 0;
  std::optional<StrengthLevels> before;
  if (const std::optional<PlayerRecord> record = SquadPlayer(game.image, game.tables, team, slot)) {
    before = LevelsOf(ReadPlayerFields(game.image, *record).strength);
  }
  const std::optional<StrengthLevels> after =
      StepPlayerStrength(game, team, slot, up ? StepDirection::kUp : StepDirection::kDown);
  if (!after) return NoPlayerIn(team, slot);
  // The level arrows span the level total 0..12, so they cannot be clicked past either end.
  if (after == before) {
    return QStringLiteral("every strength level of the player is already %1")
        .arg(up ? limits::kLevel.last : limits::kLevel.first);
  }
  RecomputeLeagueTotals(game);
  return std::nullopt;
}

}  // namespace quintrell::cli
