// The Quintrell Editor — `quintrell edit`: a club's ground capacity, average gate and balance.
#include "edit_apply.h"
#include "editing/ground.h"
#include "text_codec.h"

namespace quintrell::cli {
namespace {

// The ground arrows' range.
constexpr int kCapacityMin = 1;
constexpr int kCapacityMax = 250;

}  // namespace

Applied ApplyCapacity(EditSession& session, Arguments args) {
  const QString& value = args[1].text;
  // The range is checked here, before the core is called: 1 and 250 pass, 0 and 251 are refused,
  // as is anything but digits.
  const std::optional<int> capacity = WholeNumberIn(value, kCapacityMin, kCapacityMax);
  if (!capacity) {
    return QStringLiteral("the ground arrows reach only %1..%2, not \"%3\"")
        .arg(kCapacityMin)
        .arg(kCapacityMax)
        .arg(value);
  }
  // The number is already within range, so a failure is reported as a record outside memory.
  if (SetGroundCapacity(session.game, args[0].number, *capacity)) return std::nullopt;
  return OutsideMemory("the club's record");
}

Applied ApplyGate(EditSession& session, Arguments args) {
  const QString& value = args[1].text;
  // The text goes on unparsed; the range given here serves only the message.
  return FigureRefusal(SetAverageGate(session.game, args[0].number, ToCp1252(value)), value,
                       "1..65535");
}

Applied ApplyBalance(EditSession& session, Arguments args) {
  const QString& value = args[1].text;
  // The upper limit is 2^24 - 1, the most that a three-byte balance holds.
  return FigureRefusal(SetBalance(session.game, args[0].number, ToCp1252(value)), value,
                       "1..16777215");
}

}  // namespace quintrell::cli
