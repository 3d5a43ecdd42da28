// The Quintrell Editor — the summary, league and rank lines shown again after a figure edit.
#pragma once

#include "game.h"
#include "user_locale.h"

namespace quintrell::editor {

struct FormControls;

/// The team's summary lines Label2 and Label11, formed again from the players in the squad
/// rows (the name boxes' Tags) and their stored strengths.
void ShowTeamSummaryOfRows(const Game& game, int team, const FormControls& controls,
                           const Locale& locale);

/// The league totals computed again, then the "All Wages: " and "All Strengths: " lines
/// Label12 and Label15.
void ShowLeagueTotalsAgain(Game& game, const FormControls& controls, const Locale& locale);

/// The rank lines Label13 and Label14 of `team` from the league totals as last computed.
void ShowRanks(const Game& game, int team, const FormControls& controls);

}  // namespace quintrell::editor
