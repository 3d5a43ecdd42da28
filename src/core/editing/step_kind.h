// The Quintrell Editor — the kinds of change the user can undo, and their names.
#pragma once

#include <string_view>

namespace quintrell {

/// What the user did in one undoable step.
enum class StepKind {
  kRenameClub,
  kRenamePlayer,
  kPosition,
  kStrength,
  kLevel,
  kWageElement,
  kValuationElement,
  kGroundCapacity,
  kAverageGate,
  kBalance,
  kManagedClub,
  kManagedBalance,
  kManagerRating,
  kClearInjuries,
  kTransfer,
  kClubColour,
  kRepairPrinting,
  kRepairJobOffer,
  kRepairSpelling,
  kReorder,
  kTapeName,
  kImportSpreadsheet,
};

/// The step's name as the Edit menu shows it after "Undo " or "Redo " ("Rename Player",
/// "Transfer").
[[nodiscard]] std::string_view StepName(StepKind kind);

}  // namespace quintrell
