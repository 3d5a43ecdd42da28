// The Quintrell Editor — the operations of `quintrell edit`, each a window edit over the core.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

#include "editing/limits.h"
#include "editing/repair_marks.h"
#include "game.h"

namespace quintrell::cli {

/// What the operations of one edit command share: the loaded game, and the window state that
/// outlives a single operation (the Fixes check marks, set from the image at load).
struct EditSession {
  Game& game;
  RepairMarks marks;
};

/// How an argument is read before the snapshot is loaded.
enum class ArgumentKind {
  kTeam,      // a team number 1..66
  kSlot,      // a squad slot 0..17
  kDivision,  // 1..3
  kElement,   // an element 0..3
  kText,      // taken as it is; the operation decides
  kChoice,    // one of the words of the argument's name, "up|down"; its number is the index
};

struct ArgumentSpec {
  const char* name;  // as the usage shows it: "TEAM", "VALUE", "up|down"
  ArgumentKind kind;
};

/// An argument once read: `number` for the numeric kinds and the index of a choice, `text` as
/// given (UTF-8 from the command line).
struct Argument {
  int number = 0;
  QString text;
};

/// Applies one operation. nullopt when the window would have carried it out (and it has been);
/// otherwise the reason, in plain words, that the window would refuse or ignore it.
using ApplyOperation = std::optional<QString> (*)(EditSession&, std::span<const Argument>);

/// One operation: its word, the arguments it takes (the rest of the array is empty), what it
/// does in one line for the help, and the function that applies it. `shownRange`, when set, is
/// the range of VALUE that the help shows after the summary.
struct EditOperation {
  const char* word;
  std::array<ArgumentSpec, 3> arguments;
  const char* summary;
  ApplyOperation apply;
  std::optional<ValueRange> shownRange{};

  /// How many arguments follow the word.
  [[nodiscard]] constexpr int argumentCount() const {
    int count = 0;
    for (const ArgumentSpec& argument : arguments) count += argument.name != nullptr ? 1 : 0;
    return count;
  }
};

/// Every operation, in the order the usage lists them.
[[nodiscard]] std::span<const EditOperation> EditOperations();
/// The operation called `word`, or nullptr.
[[nodiscard]] const EditOperation* FindEditOperation(const QString& word);

/// A range as the messages and the help show it: "1..250".
[[nodiscard]] QString RangeText(ValueRange range);

/// The numbers an argument of a numeric kind (a team, a slot, a division, an element) may be.
[[nodiscard]] ValueRange ArgumentRange(ArgumentKind kind);

/// Reads `text` as an argument of `wanted`'s kind; nullopt with `problem` set when it is not one.
[[nodiscard]] std::optional<Argument> ReadArgument(const ArgumentSpec& wanted, const QString& text,
                                                   QString& problem);

/// "club-name TEAM TEXT", for the usage.
[[nodiscard]] QString OperationSynopsis(const EditOperation& operation);

}  // namespace quintrell::cli
