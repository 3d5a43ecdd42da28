// The Quintrell Editor — `quintrell edit`: a club's ground capacity, average gate and balance.
#include "edit_apply.h"
#include "editing/ground.h"
#include "editing/limits.h"
#include "text_codec.h"

namespace quintrell::cli {

// The only figure here parsed before its setter is called, since SetGroundCapacity takes an int.
// Both ends of the range are accepted.
Applied ApplyCapacity(EditSession& session, Arguments args) {
  const QString& value = args[1].text;
  constexpr ValueRange kArrows = limits::kGroundCapacity;
  const std::optional<int> capacity = WholeNumberIn(value, kArrows.first, kArrows.last);
  if (!capacity) {
    return QStringLiteral("the ground arrows reach only %1, not \"%2\"")
        .arg(RangeText(kArrows), value);
  }
  // The range is already checked, so a false result is reported as a record outside memory.
  if (SetGroundCapacity(session.game, args[0].number, *capacity)) return std::nullopt;
  return OutsideMemory("the club's record");
}

// The typed text goes to the setter as it stands. FigureRefusal then turns the outcome into
// nullopt or a message quoting the value and the range.
Applied ApplyGate(EditSession& session, Arguments args) {
  const QString& value = args[1].text;
  return FigureRefusal(SetAverageGate(session.game, args[0].number, ToCp1252(value)), value,
                       limits::kAverageGate);
}

Applied ApplyBalance(EditSession& session, Arguments args) {
  const QString& value = args[1].text;
  return FigureRefusal(SetBalance(session.game, args[0].number, ToCp1252(value)), value,
                       limits::kBalance);
}

}  // namespace quintrell::cli
