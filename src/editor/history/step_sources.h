// The Quintrell Editor — which control an input is meant for, and what kind of step it makes.
#pragma once

#include <QHash>
#include <optional>

#include "editing/step_kind.h"

class QWidget;

namespace quintrell::editor {

struct FormControls;

/// Where an input goes: the control that takes it and the kind of step its changes make.
struct StepSource {
  /// An edit box, an up-down control, a button, the colour swatch or a list laid over the
  /// window; nullptr for anything else (a label, the menus, the window itself).
  const QWidget* control = nullptr;
  /// nullopt when what follows the input is the program's own doing (showing another team,
  /// opening or closing a list), which is no step.
  std::optional<StepKind> kind;
  /// Successive inputs into a box that edits as it is typed into merge into one step.
  bool typing = false;
};

/// The window's controls by the steps they make.
class StepSources {
 public:
  explicit StepSources(const FormControls& controls);

  /// The source of an input that reached `receiver` (or a child of a control, such as an
  /// arrow of an up-down or a box's pop-up menu). In the destination list and a league table
  /// the mouse makes the step (a pick, a drop); their keys only move in them or close them.
  [[nodiscard]] StepSource of(const QWidget* receiver, bool mouse) const;

 private:
  QHash<const QWidget*, StepSource> sources_;
};

}  // namespace quintrell::editor
