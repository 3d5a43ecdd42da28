// The Quintrell Editor — `quintrell edit`: the managed club, its money, the rating, injuries.
#include "edit_apply.h"
#include "editing/limits.h"
#include "editing/managed_team.h"
#include "text_codec.h"

namespace quintrell::cli {

// The setter's only failure is reported as a club record outside memory.
Applied ApplyManaged(EditSession& session, Arguments args) {
  if (SetManagedTeam(session.game, args[0].number)) return std::nullopt;
  return OutsideMemory("the club's record");
}

// There is no team argument: the setter gets just the game, as earlier operations of the same
// command left it.
Applied ApplyManagedBalance(EditSession& session, Arguments args) {
  const QString& value = args[0].text;
  return FigureRefusal(SetManagedBalance(session.game, ToCp1252(value)), value, limits::kBalance);
}

Applied ApplyRating(EditSession& session, Arguments args) {
  const QString& value = args[0].text;
  return FigureRefusal(SetManagerRating(session.game, ToCp1252(value)), value, limits::kRating);
}

// Cannot be refused. The argument list is unnamed because it is unused, but the signature must
// match the other operations.
Applied ApplyClearInjuries(EditSession& session, Arguments) {
  ClearInjuries(session.game);
  return std::nullopt;
}

}  // namespace quintrell::cli
