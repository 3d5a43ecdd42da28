// The Quintrell Editor — the operations of `quintrell edit`, each a window edit over the core.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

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

struct EditOperation {
  const char* word;
  int argumentCount;
  std::array<ArgumentSpec, 3> arguments;
  ApplyOperation apply;
};

/// Every operation, in the order the usage lists them.
[[nodiscard]] std::span<const EditOperation> EditOperations();
/// The operation called `word`, or nullptr.
[[nodiscard]] const EditOperation* FindEditOperation(const QString& word);

/// Reads `text` as an argument of `wanted`'s kind; nullopt with `problem` set when it is not one.
[[nodiscard]] std::optional<Argument> ReadArgument(const ArgumentSpec& wanted, const QString& text,
                                                   QString& problem);

/// "club-name TEAM TEXT", for the usage.
[[nodiscard]] QString OperationSynopsis(const EditOperation& operation);

}  // namespace quintrell::cli
