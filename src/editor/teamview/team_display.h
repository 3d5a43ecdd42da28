// The Quintrell Editor — the display of the current team.
#pragma once

#include "teamview/team_view_binder.h"
#include "user_locale.h"
#include "window/window_state.h"

class QLineEdit;

namespace quintrell::editor {

struct FormControls;

/// Shows CurrentTeam of the loaded game in the controls: the whole view (ShowTeam), the
/// bytes-free line, the element counts of CurrentLevels. Callers set Refreshing around
/// ShowTeam, as every handler that refreshes the view does.
class TeamDisplay {
 public:
  TeamDisplay(WindowState& state, const FormControls& controls, const Locale& locale)
      : state_(state), controls_(controls), locale_(locale), binder_(controls) {}

  /// Fills every control for CurrentTeam; SelectedSlot goes back to none and CurrentLevels
  /// holds the levels of the last player listed.
  void ShowTeam();
  /// Team 1 after a load: UpDown1 at 1, the view shown with Refreshing set.
  void ShowFirstTeam();
  /// `team` becomes CurrentTeam, UpDown1 follows, and the view is shown with Refreshing set:
  /// what choosing the club from the Teams menu shows.
  void ShowClub(int team);
  /// The player of a squad row's name box is selected as a click on the box selects him: his
  /// element counts, SelectedSlot, and the Transfer button's caption and state.
  void SelectRow(const QLineEdit* nameBox);
  /// ShowClub(team), then the row showing squad slot `slot` selected when the view lists him
  /// (a slot of −1 selects nothing).
  void ShowClubWithPlayer(int team, int slot);
  void ShowBytesFree();
  /// Label7..Label10: how many of CurrentLevels are 0, 1, 2 and 3.
  void ShowElementCounts();
  /// Label7..Label10 emptied.
  void EmptyElementCounts() { binder_.emptyCountLabels(); }

 private:
  WindowState& state_;
  const FormControls& controls_;
  const Locale& locale_;
  TeamViewBinder binder_;
  bool filling_ = false;  // ShowTeam is writing the view into the controls
};

}  // namespace quintrell::editor
