// The Quintrell Editor — the operations of `quintrell edit`, each a window edit over the core.
#include "edit_operations.h"

#include <algorithm>

#include "edit_apply.h"

namespace quintrell::cli {
namespace {

using enum ArgumentKind;

// One constant table drives the command: each entry joins a word to its argument specs, its help
// line and the function that carries it out. The word finds the entry, the specs then tell
// ReadArgument how to turn each text into an Argument, and the entry's function receives the
// results in the same order. The help is built from the same entries, so a new operation needs one
// entry here and its apply function. The table never changes at run time, and problems are
// reported through return values and the problem string.
constexpr ArgumentSpec kTeamArgument{"TEAM", kTeam};
constexpr ArgumentSpec kSlotArgument{"SLOT", kSlot};
constexpr ArgumentSpec kValueArgument{"VALUE", kText};
constexpr ArgumentSpec kDivisionArgument{"DIVISION", kDivision};
constexpr ArgumentSpec kElementArgument{"K", kElement};

// In the order of the usage.
constexpr EditOperation kOperations[] = {
    {"club-name", {kTeamArgument, {"TEXT", kText}}, "the club's name becomes TEXT", ApplyClubName},
    {"player-name",
     {kTeamArgument, kSlotArgument, {"TEXT", kText}},
     "the name of the player in SLOT becomes TEXT",
     ApplyPlayerName},
    {"colour", {kTeamArgument}, "the colour swatch is pressed once", ApplyColour},
    {"position",
     {kTeamArgument, kSlotArgument, kValueArgument},
     "VALUE is typed into the player's position box",
     ApplyPosition},
    {"strength",
     {kTeamArgument, kSlotArgument, kValueArgument},
     "VALUE is typed into the player's strength box",
     ApplyStrength},
    {"step",
     {kTeamArgument, kSlotArgument, {"up|down", kChoice}},
     "the player's level arrows are clicked once",
     ApplyStep},
    {"wage-element",
     {kDivisionArgument, kElementArgument, kValueArgument},
     "the wage element K of DIVISION becomes VALUE",
     ApplyWageElement},
    {"valuation-element",
     {kDivisionArgument, kElementArgument, kValueArgument},
     "the valuation element K becomes VALUE (a multiple of 5)",
     ApplyValuationElement},
    {"capacity",
     {kTeamArgument, kValueArgument},
     "the ground holds VALUE",
     ApplyCapacity,
     limits::kGroundCapacity},
    {"gate",
     {kTeamArgument, kValueArgument},
     "VALUE is typed as the club's average gate",
     ApplyGate},
    {"balance",
     {kTeamArgument, kValueArgument},
     "VALUE is typed as the club's balance",
     ApplyBalance},
    {"managed", {kTeamArgument}, "TEAM becomes the managed club", ApplyManaged},
    {"managed-balance",
     {kValueArgument},
     "VALUE is typed into the managed club's balance box",
     ApplyManagedBalance},
    {"rating", {{{"PERCENT", kText}}}, "PERCENT is typed into the rating box", ApplyRating},
    {"clear-injuries", {}, "\"Clear Injuries\" is pressed", ApplyClearInjuries},
    {"transfer",
     {kTeamArgument, kSlotArgument, {"DESTINATION", kTeam}},
     "the player in SLOT moves to club DESTINATION",
     ApplyTransfer},
    {"reorder",
     {kDivisionArgument, {"ROWS", kText}, {"TARGET", kText}},
     "league-table rows ROWS (0,2,...) are dropped on row TARGET or end",
     ApplyReorder},
    {"repair",
     {{{"printing|job-offer|spelling", kChoice}, {"on|off", kChoice}}},
     "the Fixes item's check mark is put on or taken off",
     ApplyRepair},
};

// An operation's arguments come first in its array, the empty ones after them.
constexpr bool ArgumentsComeFirst() {
  // For each position, "lies before the count" must agree with "has a name". Names of TEAM, null,
  // TEXT would count as 2, and position 1 would then lie before the count without a name, so the
  // check fails.
  for (const EditOperation& operation : kOperations) {
    for (int i = 0; i < static_cast<int>(operation.arguments.size()); ++i) {
      if ((i < operation.argumentCount()) != (operation.arguments[i].name != nullptr)) return false;
    }
  }
  return true;
}
// OperationSynopsis walks the array by index up to the count, so a gap would drop a later argument
// from the usage; the build stops instead.
static_assert(ArgumentsComeFirst());

// What a number of a numeric kind is, as a refusal names it.
const char* WhatOf(ArgumentKind kind) {
  switch (kind) {
    case kTeam:
      return "a team number";
    case kSlot:
      return "a squad slot";
    case kDivision:
      return "a division";
    // This stands for kElement; ReadArgument deals with kText and kChoice before it asks for this
    // wording.
    default:
      return "an element";
  }
}

QString Quoted(const QString& text) {
  return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

// The span points into static storage and stays valid for the whole run.
std::span<const EditOperation> EditOperations() {
  return kOperations;
}

// The match is exact and case-sensitive, so "Colour" finds nothing. The caller must not delete the
// result, which points into the table.
const EditOperation* FindEditOperation(const QString& word) {
  const auto found = std::find_if(std::begin(kOperations), std::end(kOperations),
                                  [&word](const EditOperation& op) { return word == op.word; });
  return found == std::end(kOperations) ? nullptr : &*found;
}

QString RangeText(ValueRange range) {
  return QStringLiteral("%1..%2").arg(range.first).arg(range.last);
}

// Both ends are included, hence the - 1 for slots and elements, which count from 0, while
// divisions count from 1. Only numeric kinds belong here: any other kind would get the element
// range.
ValueRange ArgumentRange(ArgumentKind kind) {
  switch (kind) {
    case kTeam:
      return limits::kTeamNumber;
    case kSlot:
      return {0, map::kSquadSlots - 1};
    case kDivision:
      return {1, map::kDivisions};
    default:
      return {0, map::kElementsPerDivision - 1};
  }
}

std::optional<Argument> ReadArgument(const ArgumentSpec& wanted, const QString& text,
                                     QString& problem) {
  const QString name = QLatin1String(wanted.name);
  switch (wanted.kind) {
    case kText:
      // Even an empty text passes here with number 0; the operation itself refuses what it cannot
      // use.
      return Argument{0, text};
    case kChoice: {
      // The order of the words in the spec is what gives them their meaning: for "on|off", "on"
      // yields 0 and "off" 1, and ApplyRepair relies on both that and the order of the repair
      // names.
      const QStringList words = name.split(QLatin1Char('|'));
      if (const qsizetype index = words.indexOf(text); index >= 0) {
        return Argument{static_cast<int>(index), text};
      }
      QStringList quoted;
      for (const QString& word : words) quoted << Quoted(word);
      // The last word is taken off so that "or" can precede it: "printing", "job-offer" or
      // "spelling".
      const QString last = quoted.takeLast();
      problem = QStringLiteral("the argument must be %1 or %2, not %3")
                    .arg(quoted.join(QStringLiteral(", ")), last, Quoted(text));
      return std::nullopt;
    }
    default: {
      const ValueRange range = ArgumentRange(wanted.kind);
      if (const std::optional<int> number = WholeNumberIn(text, range.first, range.last)) {
        return Argument{*number, text};
      }
      // The user's text is filled in last, so a "%1" typed in it is not taken for a placeholder.
      // An 18 typed for SLOT, whose range ends at 17, reads: SLOT must be a squad slot from 0 to
      // 17, not "18".
      problem = QStringLiteral("%1 must be %2 from %3 to %4, not %5")
                    .arg(name, QLatin1String(WhatOf(wanted.kind)))
                    .arg(range.first)
                    .arg(range.last)
                    .arg(Quoted(text));
      return std::nullopt;
    }
  }
}

QString OperationSynopsis(const EditOperation& operation) {
  QString synopsis = QLatin1String(operation.word);
  for (int i = 0; i < operation.argumentCount(); ++i) {
    synopsis += QLatin1Char(' ') + QLatin1String(operation.arguments[i].name);
  }
  return synopsis;
}

}  // namespace quintrell::cli
