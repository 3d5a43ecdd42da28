// The Quintrell Editor — edit SNAPSHOT OUT OPERATION...: window edits, then a snapshot save.
#include <QRegularExpression>
#include <vector>

#include "cli.h"
#include "commands.h"
#include "edit_apply.h"
#include "edit_operations.h"
#include "file_io.h"
#include "save_paths.h"
#include "snapshot_file.h"

namespace quintrell::cli {
namespace {

// One operation of the command line: the table's entry and its words as given.
struct GivenOperation {
  const EditOperation* operation;
  QStringList words;  // the operation's word and its arguments
  std::vector<Argument> arguments;
};

// The operation as the user wrote it, for messages: `player-name 3 4 "ROVERS 2"`.
QString Spelled(const QStringList& words) {
  static const QRegularExpression plain(QStringLiteral("\\A[A-Za-z0-9_.,|+-]+\\z"));
  QStringList shown;
  for (const QString& word : words) {
    if (plain.match(word).hasMatch()) {
      shown << word;
    } else {
      QString escaped = Printable(word);
      escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
      shown << QLatin1Char('"') + escaped + QLatin1Char('"');
    }
  }
  return shown.join(QLatin1Char(' '));
}

// Splits the words after SNAPSHOT and OUT into operations; nullopt with `problem` set for an
// unknown word or missing arguments.
std::optional<std::vector<GivenOperation>> SplitOperations(const QStringList& words,
                                                           QString& problem) {
  std::vector<GivenOperation> operations;
  for (qsizetype i = 0; i < words.size();) {
    const EditOperation* operation = FindEditOperation(words[i]);
    if (operation == nullptr) {
      problem = QStringLiteral("unknown edit operation \"%1\"").arg(words[i]);
      return std::nullopt;
    }
    const qsizetype count = 1 + operation->argumentCount();
    if (i + count > words.size()) {
      problem = QStringLiteral("%1 needs %2 argument(s): %3")
                    .arg(words[i])
                    .arg(operation->argumentCount())
                    .arg(OperationSynopsis(*operation));
      return std::nullopt;
    }
    operations.push_back({operation, words.mid(i, count), {}});
    i += count;
  }
  return operations;
}

// Reads every argument by its kind; the reason names the operation.
std::optional<QString> ReadArguments(std::vector<GivenOperation>& operations) {
  for (GivenOperation& given : operations) {
    for (int a = 0; a < given.operation->argumentCount(); ++a) {
      QString problem;
      const std::optional<Argument> argument =
          ReadArgument(given.operation->arguments[a], given.words[a + 1], problem);
      if (!argument) return Spelled(given.words) + QStringLiteral(": ") + problem;
      given.arguments.push_back(*argument);
    }
  }
  return std::nullopt;
}

}  // namespace

int RunEdit(const CommandLine& line) {
  const QString& snapshotPath = line.arguments.at(0);
  const QString& outChoice = line.arguments.at(1);

  QString problem;
  std::optional<std::vector<GivenOperation>> operations =
      SplitOperations(line.arguments.mid(2), problem);
  if (!operations) return UsageError(line.err, problem, QStringLiteral("edit"));
  if (const std::optional<QString> refusal = ReadArguments(*operations)) {
    return Refuse(line.err, *refusal);
  }
  const std::optional<SnapshotOut> out = SnapshotOutPath(outChoice, problem);
  if (!out) return Refuse(line.err, problem);

  SnapshotOrigin origin;
  std::variant<Game, LoadRefusal> loaded = LoadSnapshotFile(snapshotPath, line.streams, &origin);
  if (const auto* refusal = std::get_if<LoadRefusal>(&loaded)) {
    return Refuse(line.err, refusal->reason);
  }
  Game& game = std::get<Game>(loaded);
  EditSession session{game, MarkRepairs(game.image)};
  for (const GivenOperation& given : *operations) {
    if (const std::optional<QString> refusal = given.operation->apply(session, given.arguments)) {
      return Refuse(line.err, Spelled(given.words) + QStringLiteral(": ") + *refusal +
                                  QStringLiteral("; nothing was written."));
    }
  }

  return SaveSnapshot(line, game.image, origin, *out);
}

int SaveSnapshot(const CommandLine& line, const GameImage& image, const SnapshotOrigin& origin,
                 const SnapshotOut& out) {
  // The standard output has no name to choose a format by: it gets the loaded file's own.
  const bool toOutput = IsStandardStream(out.path);
  auto file = SnapshotFileBytes(image, origin, toOutput ? origin.format : out.format);
  if (const auto* refusal = std::get_if<LoadRefusal>(&file)) {
    return Refuse(line.err, QStringLiteral("%1: %2").arg(out.path, refusal->reason));
  }
  const auto& bytes = std::get<std::vector<std::uint8_t>>(file);
  if (toOutput) {
    // The snapshot itself is all that goes to the standard output.
    if (const FileResult written = WriteStandardOutput(line.streams, bytes); !written.ok) {
      return Refuse(line.err,
                    QStringLiteral("%1: %2; nothing was written.").arg(out.path, written.error));
    }
    return kSuccess;
  }
  // The name is printed once the file is complete and before it replaces anything: output
  // that cannot be written leaves OUT as it was.
  std::optional<QString> unprinted;
  const PendingWrite pending{out.path, bytes};
  const GroupResult written = WriteFilesSafely(std::span(&pending, 1), {}, [&] {
    unprinted = PrintSavedPaths(line.out, {out.path});
    return !unprinted;
  });
  if (unprinted) return Refuse(line.err, OutputNotWritten(*unprinted));
  if (!written.ok) {
    return Refuse(line.err,
                  QStringLiteral("%1: %2; nothing was written.").arg(out.path, written.error));
  }
  return kSuccess;
}

}  // namespace quintrell::cli
