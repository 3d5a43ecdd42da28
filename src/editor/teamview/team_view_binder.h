// The Quintrell Editor — a team view written into the window's controls.
#pragma once

#include <QString>

#include "reports/team_view.h"

class QLabel;

namespace quintrell::editor {

struct FormControls;

/// Writes the core's TeamView into the controls in the order the team display fills them: the
/// count labels emptied, the Transfer button, Edit1..Edit82 emptied one by one, then the club
/// line, the managed-team panel, ground and money, the element group, the squad rows (name box
/// tags first) and the summary, league, value, rank and bytes-free lines. Change handlers see
/// the boxes change in that order, except for the emptying of a box that is filled again and
/// whose handlers do nothing with it: such a box goes straight to its text (RefillBoxText).
/// Every box shows its text from the start; a box that already shows it does not change.
class TeamViewBinder {
 public:
  explicit TeamViewBinder(const FormControls& controls) : c_(controls) {}

  void apply(const TeamView& view) const;
  /// The element group alone (caption, boxes, arrows with their bounds).
  void applyElementGroup(const quintrell::ElementGroupView& elements) const;
  void emptyCountLabels() const;

 private:
  void setEdit(const TeamView& view, int number) const;
  void applyManagedPanel(const TeamView& view) const;
  void applyRows(const TeamView& view) const;
  void applyLines(const TeamView& view) const;

  const FormControls& c_;
};

/// Sets a label's text and lets it take the text's size, its left edge staying put.
void SetLabelText(QLabel* label, const QString& text);

}  // namespace quintrell::editor
