// The Quintrell Editor — which control an input is meant for, and what kind of step it makes.
#include "history/step_sources.h"

#include <QLineEdit>
#include <QPushButton>

#include "window/form_controls.h"
#include "window/shape.h"
#include "window/up_down.h"

namespace quintrell::editor {
namespace {

using numbers::kRows;

// Maps each control to the kind of step its inputs make, then finds the source of an input by
// climbing from the receiver through its parents. The constructor fills the map, with the kind
// chosen by the control's number; the two lists are recognised by object name instead. A control
// registered without a kind still ends the climb, so an input to it differs from one that met no
// known control.
std::optional<StepKind> BoxKind(int number) {
  if (number == 1) return StepKind::kRenameClub;
  if (number >= numbers::kNameBox && number < numbers::kNameBox + kRows) {
    return StepKind::kRenamePlayer;
  }
  if (number >= numbers::kPositionBox && number < numbers::kPositionBox + kRows) {
    return StepKind::kPosition;
  }
  if (number >= numbers::kStrengthBox && number < numbers::kStrengthBox + kRows) {
    return StepKind::kStrength;
  }
  switch (number) {
    case 21:
      return StepKind::kAverageGate;
    case 63:
      return StepKind::kManagedBalance;
    case 64:
      return StepKind::kManagerRating;
    case 83:
      return StepKind::kBalance;
    default:
      return std::nullopt;  // read-only
  }
}

// Each range is half-open: a block starting at n covers n to n + kRows - 1, or n + kElements - 1
// for the element arrows. Arrows that get nullopt are still registered by the constructor.
std::optional<StepKind> ArrowsKind(int number) {
  if (number >= numbers::kLevelArrows && number < numbers::kLevelArrows + kRows) {
    return StepKind::kLevel;
  }
  if (number >= numbers::kWageArrows && number < numbers::kWageArrows + numbers::kElements) {
    return StepKind::kWageElement;
  }
  if (number >= numbers::kValuationArrows &&
      number < numbers::kValuationArrows + numbers::kElements) {
    return StepKind::kValuationElement;
  }
  if (number == 20) return StepKind::kGroundCapacity;
  if (number == 44) return StepKind::kManagedClub;
  return std::nullopt;  // the team arrows
}

}  // namespace

StepSources::StepSources(const FormControls& controls) {
  for (int number = 1; number <= numbers::kLastEdit; ++number) {
    const QLineEdit* box = controls.edit[static_cast<std::size_t>(number)];
    if (box == nullptr) continue;
    const std::optional<StepKind> kind = BoxKind(number);
    // Typing is set exactly when the box has a kind, so inputs to a read-only box are not marked
    // for merging.
    sources_.insert(box, {box, kind, kind.has_value()});
  }
  for (int number = 1; number <= numbers::kLastUpDown; ++number) {
    const UpDown* arrows = controls.upDown[static_cast<std::size_t>(number)];
    if (arrows != nullptr) sources_.insert(arrows, {arrows, ArrowsKind(number), false});
  }
  for (const QPushButton* button : controls.button) {
    if (button != nullptr) sources_.insert(button, {button, std::nullopt, false});
  }
  // Needs the loop above to have registered button[1]: on a missing key, operator[] would insert a
  // source whose control is nullptr.
  sources_[controls.button[1]].kind = StepKind::kClearInjuries;
  sources_.insert(controls.shape1, {controls.shape1, StepKind::kClubColour, false});
}

// The climb starts at the receiver itself, so the innermost known control wins: an input to an
// arrow inside an up-down yields the up-down.
StepSource StepSources::of(const QWidget* receiver, bool mouse) const {
  for (const QWidget* w = receiver; w != nullptr; w = w->parentWidget()) {
    const auto found = sources_.constFind(w);
    if (found != sources_.constEnd()) return *found;
    const QString name = w->objectName();
    if (name == QLatin1String("DestinationList")) {
      // A key still names the list as its control, but carries no kind.
      return {w, mouse ? std::optional(StepKind::kTransfer) : std::nullopt, false};
    }
    if (name == QLatin1String("LeagueTableView")) {
      return {w, mouse ? std::optional(StepKind::kReorder) : std::nullopt, false};
    }
  }
  return {};
}

}  // namespace quintrell::editor
