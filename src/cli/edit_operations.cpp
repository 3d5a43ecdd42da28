// The Quintrell Editor — the operations of `quintrell edit`, each a window edit over the core.
#include "edit_operations.h"

#include <algorithm>

#include "edit_apply.h"

namespace quintrell::cli {
namespace {

using enum ArgumentKind;

constexpr ArgumentSpec kTeamArgument{"TEAM", kTeam};
constexpr ArgumentSpec kSlotArgument{"SLOT", kSlot};
constexpr ArgumentSpec kValueArgument{"VALUE", kText};
constexpr ArgumentSpec kDivisionArgument{"DIVISION", kDivision};
constexpr ArgumentSpec kElementArgument{"K", kElement};

// In the order of the usage.
constexpr EditOperation kOperations[] = {
    {"club-name", 2, {kTeamArgument, {"TEXT", kText}}, ApplyClubName},
    {"player-name", 3, {kTeamArgument, kSlotArgument, {"TEXT", kText}}, ApplyPlayerName},
    {"colour", 1, {kTeamArgument}, ApplyColour},
    {"position", 3, {kTeamArgument, kSlotArgument, kValueArgument}, ApplyPosition},
    {"strength", 3, {kTeamArgument, kSlotArgument, kValueArgument}, ApplyStrength},
    {"step", 3, {kTeamArgument, kSlotArgument, {"up|down", kChoice}}, ApplyStep},
    {"wage-element", 3, {kDivisionArgument, kElementArgument, kValueArgument}, ApplyWageElement},
    {"valuation-element",
     3,
     {kDivisionArgument, kElementArgument, kValueArgument},
     ApplyValuationElement},
    {"capacity", 2, {kTeamArgument, kValueArgument}, ApplyCapacity},
    {"gate", 2, {kTeamArgument, kValueArgument}, ApplyGate},
    {"balance", 2, {kTeamArgument, kValueArgument}, ApplyBalance},
    {"managed", 1, {kTeamArgument}, ApplyManaged},
    {"managed-balance", 1, {kValueArgument}, ApplyManagedBalance},
    {"rating", 1, {{{"PERCENT", kText}}}, ApplyRating},
    {"clear-injuries", 0, {}, ApplyClearInjuries},
    {"transfer", 3, {kTeamArgument, kSlotArgument, {"DESTINATION", kTeam}}, ApplyTransfer},
    {"reorder", 3, {kDivisionArgument, {"ROWS", kText}, {"TARGET", kText}}, ApplyReorder},
    {"repair", 2, {{{"printing|job-offer|spelling", kChoice}, {"on|off", kChoice}}}, ApplyRepair},
};

// Each operation names exactly as many arguments as it counts.
constexpr bool CountsMatchNames() {
  for (const EditOperation& operation : kOperations) {
    for (int i = 0; i < static_cast<int>(operation.arguments.size()); ++i) {
      if ((i < operation.argumentCount) != (operation.arguments[i].name != nullptr)) return false;
    }
  }
  return true;
}
static_assert(CountsMatchNames());

struct NumberRange {
  int min;
  int max;
  const char* what;
};

NumberRange RangeOf(ArgumentKind kind) {
  switch (kind) {
    case kTeam:
      return {1, map::kTeams, "a team number"};
    case kSlot:
      return {0, map::kSquadSlots - 1, "a squad slot"};
    case kDivision:
      return {1, map::kDivisions, "a division"};
    default:
      return {0, map::kElementsPerDivision - 1, "an element"};
  }
}

QString Quoted(const QString& text) {
  return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

std::span<const EditOperation> EditOperations() {
  return kOperations;
}

const EditOperation* FindEditOperation(const QString& word) {
  const auto found = std::find_if(std::begin(kOperations), std::end(kOperations),
                                  [&word](const EditOperation& op) { return word == op.word; });
  return found == std::end(kOperations) ? nullptr : &*found;
}

std::optional<Argument> ReadArgument(const ArgumentSpec& wanted, const QString& text,
                                     QString& problem) {
  const QString name = QLatin1String(wanted.name);
  switch (wanted.kind) {
    case kText:
      return Argument{0, text};
    case kChoice: {
      const QStringList words = name.split(QLatin1Char('|'));
      if (const qsizetype index = words.indexOf(text); index >= 0) {
        return Argument{static_cast<int>(index), text};
      }
      QStringList quoted;
      for (const QString& word : words) quoted << Quoted(word);
      const QString last = quoted.takeLast();
      problem = QStringLiteral("the argument must be %1 or %2, not %3")
                    .arg(quoted.join(QStringLiteral(", ")), last, Quoted(text));
      return std::nullopt;
    }
    default: {
      const NumberRange range = RangeOf(wanted.kind);
      if (const std::optional<int> number = WholeNumberIn(text, range.min, range.max)) {
        return Argument{*number, text};
      }
      problem = QStringLiteral("%1 must be %2 from %3 to %4, not %5")
                    .arg(name, QLatin1String(range.what))
                    .arg(range.min)
                    .arg(range.max)
                    .arg(Quoted(text));
      return std::nullopt;
    }
  }
}

QString OperationSynopsis(const EditOperation& operation) {
  QString synopsis = QLatin1String(operation.word);
  for (int i = 0; i < operation.argumentCount; ++i) {
    synopsis += QLatin1Char(' ') + QLatin1String(operation.arguments[i].name);
  }
  return synopsis;
}

}  // namespace quintrell::cli
