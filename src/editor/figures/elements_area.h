// The Quintrell Editor — the window's handlers of the wage and valuation elements.
#pragma once

#include <QObject>

namespace quintrell {
class Locale;
}

namespace quintrell::editor {

class TeamDisplay;
class UpDown;
struct FormControls;
struct WindowState;

/// The element group's arrows of the current team's division: the wage arrows
/// UpDown40..UpDown43 and the valuation arrows UpDown2..UpDown5, Tag = element 0..3. Each click
/// stores the element and shows the team again, which reprices it; the count labels keep the
/// counts of the player examined before.
class ElementsArea final : public QObject {
  Q_OBJECT

 public:
  /// Connects the eight arrows.
  ElementsArea(WindowState& state, const FormControls& controls, TeamDisplay& display,
               const Locale& locale);

 public:  // handlers
  /// The wage element stored, the team shown again, the league totals, lines and ranks again.
  void UpDown40Click(UpDown* arrows);
  /// The valuation element stored (5 × the position), the team shown again.
  void UpDown2Click(UpDown* arrows);

 private:
  /// The team view shown again with Refreshing set, the examined player's counts kept.
  void showTeamKeepingCounts(bool leagueTotalsAgain);

  WindowState& state_;
  const FormControls& c_;
  TeamDisplay& display_;
  const Locale& locale_;
};

}  // namespace quintrell::editor
