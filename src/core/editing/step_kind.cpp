// The Quintrell Editor — the kinds of change the user can undo, and their names.
#include "editing/step_kind.h"

namespace quintrell {

// Maps each step kind to a string literal through one switch and keeps no state. The returned view
// stays valid for the whole run because literals have static storage. The switch has no default,
// so a compiler with switch warnings on can point out an enumerator that was added without a name
// here.
std::string_view StepName(StepKind kind) {
  switch (kind) {
    case StepKind::kRenameClub:
      return "Rename Club";
    case StepKind::kRenamePlayer:
      return "Rename Player";
    case StepKind::kPosition:
      return "Position";
    case StepKind::kStrength:
      return "Strength";
    case StepKind::kLevel:
      return "Strength Level";
    case StepKind::kWageElement:
      return "Wage Element";
    case StepKind::kValuationElement:
      return "Valuation Element";
    case StepKind::kGroundCapacity:
      return "Ground Capacity";
    case StepKind::kAverageGate:
      return "Average Gate";
    case StepKind::kBalance:
      return "Balance";
    case StepKind::kManagedClub:
      return "Managed Club";
    case StepKind::kManagedBalance:
      return "Managed Balance";
    case StepKind::kManagerRating:
      return "Manager Rating";
    case StepKind::kClearInjuries:
      return "Clear Injuries";
    case StepKind::kTransfer:
      return "Transfer";
    case StepKind::kClubColour:
      return "Club Colour";
    case StepKind::kRepairPrinting:
      return "Repair Printing";
    case StepKind::kRepairJobOffer:
      return "Repair Job Offer";
    case StepKind::kRepairSpelling:
      return "Repair Spelling mistakes";
    case StepKind::kReorder:
      return "Reorder Division";
    case StepKind::kTapeName:
      return "Tape Name";
    case StepKind::kImportSpreadsheet:
      return "Import Spreadsheet";
  }
  // Reached only when the value matches no enumerator, such as an integer cast to the type; the
  // caller then gets an empty name.
  return "";
}

}  // namespace quintrell
