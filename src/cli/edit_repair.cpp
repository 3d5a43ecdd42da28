// The Quintrell Editor — `quintrell edit`: the repairs of the Fixes menu.
#include <array>

#include "edit_apply.h"
#include "editing/repairs.h"

namespace quintrell::cli {

// The Fixes item is chosen until its check mark is as asked; a mark already so needs no choice.
Applied ApplyRepair(EditSession& session, Arguments args) {
  constexpr std::array<Repair, 3> kRepairs = {Repair::kPrinting, Repair::kJobOffer,
                                              Repair::kSpelling};
  const Repair repair = kRepairs[static_cast<std::size_t>(args[0].number)];
  const bool wanted = args[1].number == 0;  // "on|off"
  RepairMarks& marks = session.marks;
  bool& mark = repair == Repair::kPrinting   ? marks.printing
               : repair == Repair::kJobOffer ? marks.jobOffer
                                             : marks.spelling;
  if (mark != wanted) mark = ToggleRepair(session.game, repair, mark);
  return std::nullopt;
}

}  // namespace quintrell::cli
