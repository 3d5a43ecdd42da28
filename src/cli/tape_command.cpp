// The Quintrell Editor — tape SNAPSHOT NAME TAPFILE [--snapshot OUT]: the data tape export.
#include "cli.h"
#include "commands.h"
#include "file_io.h"
#include "files/save_names.h"
#include "files/tape.h"
#include "save_paths.h"
#include "snapshot_file.h"
#include "text_codec.h"

namespace quintrell::cli {

int RunTape(const CommandLine& line) {
  const QString& snapshotPath = line.arguments.at(0);
  const std::string tapeName = ToCp1252(line.arguments.at(1));
  const QString& tapeChoice = line.arguments.at(2);
  const bool tapeToOutput = IsStandardStream(tapeChoice);
  const bool snapshotToOutput = line.snapshotOut && IsStandardStream(*line.snapshotOut);
  if (tapeToOutput && snapshotToOutput) {
    return UsageError(line.err,
                      QStringLiteral("TAPFILE and --snapshot OUT cannot both be \"-\": the "
                                     "standard output takes one file"),
                      QStringLiteral("tape"));
  }

  std::variant<Game, LoadRefusal> loaded = LoadSnapshotFile(snapshotPath, line.streams);
  if (const auto* refusal = std::get_if<LoadRefusal>(&loaded)) {
    return Refuse(line.err, refusal->reason);
  }
  GameImage& image = std::get<Game>(loaded).image;

  switch (CheckTapeName(tapeName)) {
    case TapeNameProblem::kEmpty:
      return Refuse(line.err, QStringLiteral("The tape name is empty: give it at least one "
                                             "character other than a space."));
    case TapeNameProblem::kTooLong:
      return Refuse(line.err, QStringLiteral("The tape name \"%1\" is longer than %2 characters.")
                                  .arg(line.arguments.at(1))
                                  .arg(kMaxTapeNameLength));
    case TapeNameProblem::kNone:
      break;
  }

  const SaveName tapeFile = TapeSaveName(PathForNameRule(tapeChoice));
  if (!tapeToOutput && tapeFile.kind != SaveName::Kind::kUse) {
    return Refuse(line.err, QStringLiteral("Could not overwrite your file. \"%1\" leaves no "
                                           "file name before the extension.")
                                .arg(tapeChoice));
  }
  const QString tapePath = tapeToOutput ? tapeChoice : QString::fromStdString(tapeFile.path);

  std::optional<QString> snapshotOutPath;
  if (line.snapshotOut) {
    QString problem;
    snapshotOutPath = SnapshotOutPath(*line.snapshotOut, problem);
    if (!snapshotOutPath) return Refuse(line.err, problem);
  }

  WriteTapeName(image, PadTapeName(tapeName));
  const std::vector<std::uint8_t> tape = ExportDataTape(image);
  // Both files are written whole before either replaces what was there: a failure while
  // writing leaves every old file as it was. A file for the standard output goes there once
  // the named one is in place; one that cannot go there is refused before any is written.
  if (tapeToOutput || snapshotToOutput) {
    if (const std::optional<QString> refusal = StandardOutputRefusal(line.streams)) {
      return Refuse(line.err, QStringLiteral("-: %1; nothing was written.").arg(*refusal));
    }
  }
  std::vector<PendingWrite> files;
  if (!tapeToOutput) files.push_back({tapePath, tape});
  if (snapshotOutPath && !snapshotToOutput) files.push_back({*snapshotOutPath, image.bytes()});
  if (const GroupResult written = WriteFilesSafely(files); !written.ok) {
    const QString done =
        written.replaced > 0
            ? QStringLiteral("the tape %1 has been written, the snapshot has not.").arg(tapePath)
            : QStringLiteral("nothing was written.");
    return Refuse(line.err,
                  QStringLiteral("%1: %2; %3").arg(written.failedPath, written.error, done));
  }
  if (tapeToOutput || snapshotToOutput) {
    const FileResult written = WriteStandardOutput(
        line.streams, tapeToOutput ? std::span<const std::uint8_t>(tape) : image.bytes());
    if (!written.ok) {
      const QString done = files.empty()
                               ? QStringLiteral("nothing was written.")
                               : QStringLiteral("%1 has been written.").arg(files.front().path);
      return Refuse(line.err, QStringLiteral("-: %1; %2").arg(written.error, done));
    }
    return kSuccess;  // nothing but the file goes to the standard output
  }
  line.out << tapePath << '\n';
  if (snapshotOutPath) line.out << *snapshotOutPath << '\n';
  return kSuccess;
}

}  // namespace quintrell::cli
