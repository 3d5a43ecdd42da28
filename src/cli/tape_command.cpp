// The Quintrell Editor — tape SNAPSHOT NAME TAPFILE [--snapshot OUT]: the data tape export.
#include "cli.h"
#include "commands.h"
#include "file_io.h"
#include "files/save_names.h"
#include "files/tape.h"
#include "save_paths.h"
#include "snapshot_file.h"
#include "tape_format.h"
#include "tape_name_text.h"
#include "text_codec.h"

namespace quintrell::cli {

// Loads a snapshot, puts the given tape name into its image and exports the data tape, with a
// snapshot of the same changed image on request. Arguments are checked and all bytes are built in
// memory before the first write, so a refusal up to there touches no file. WriteFilesSafely then
// takes the named files, and its callback prints their names or sends the "-" file. A failure in
// the callback is reported apart from a failure of the files.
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

  SnapshotOrigin origin;
  std::variant<Game, LoadRefusal> loaded = LoadSnapshotFile(snapshotPath, line.streams, &origin);
  if (const auto* refusal = std::get_if<LoadRefusal>(&loaded)) {
    return Refuse(line.err, refusal->reason);
  }
  // A reference into `loaded`, not a copy: the name written below changes the loaded game itself,
  // and both exports read it from there.
  GameImage& image = std::get<Game>(loaded).image;

  switch (CheckTapeName(tapeName)) {
    case TapeNameProblem::kEmpty:
      return Refuse(line.err, QStringLiteral("The tape name is empty: give it at least one "
                                             "character other than a space."));
    case TapeNameProblem::kTooLong:
      return Refuse(line.err, QStringLiteral("The tape name \"%1\" is longer than %2 characters.")
                                  .arg(line.arguments.at(1))
                                  .arg(kMaxTapeNameLength));
    case TapeNameProblem::kUnfitCharacter:  // named by the refusal below
    case TapeNameProblem::kNone:
      break;
  }
  // Takes the argument as typed, not the converted bytes the switch judged. It runs after kNone as
  // well, so it has the last word on every name that is neither empty nor too long.
  if (const std::optional<QString> refusal = TapeNameCharacterRefusal(line.arguments.at(1))) {
    return Refuse(line.err, *refusal);
  }

  // Worked out for "-" too, but then not used: the kind is not tested, the path stays "-" and the
  // format is kTap.
  const TapeTarget tapeTarget = TapeSaveTarget(PathForNameRule(tapeChoice));
  const SaveName& tapeFile = tapeTarget.name;
  if (!tapeToOutput && tapeFile.kind != SaveName::Kind::kUse) {
    return Refuse(line.err, QStringLiteral("%1: Could not overwrite your file: there is no file "
                                           "name before the extension.")
                                .arg(tapeChoice));
  }
  const QString tapePath = tapeToOutput ? tapeChoice : QString::fromStdString(tapeFile.path);

  std::optional<SnapshotOut> snapshotOut;
  if (line.snapshotOut) {
    QString problem;
    snapshotOut = SnapshotOutPath(*line.snapshotOut, problem);
    if (!snapshotOut) return Refuse(line.err, problem);
  }
  // Holds a value exactly when snapshotOut does, which is why the code below dereferences it after
  // testing only snapshotOut.
  const std::optional<QString> snapshotOutPath =
      snapshotOut ? std::optional<QString>(snapshotOut->path) : std::nullopt;

  // Has to come before ExportDataTape and SnapshotFileBytes, which both take this image: a file
  // built earlier would be made without the new name.
  WriteTapeName(image, PadTapeName(tapeName));
  // The standard output gets a .tap, and a snapshot in the loaded file's own format.
  auto tape = TapeFileBytes(ExportDataTape(image), tapeToOutput ? TapeFormat::kTap
                                                                : tapeTarget.format);
  if (const auto* refusal = std::get_if<FormatRefusal>(&tape)) {
    return Refuse(line.err, QStringLiteral("%1: %2").arg(tapePath, FromCp1252(refusal->reason)));
  }
  const auto& tapeBytes = std::get<std::vector<std::uint8_t>>(tape);
  // Starts as an empty byte vector, the first alternative, and is read only where a snapshot was
  // asked for.
  std::variant<std::vector<std::uint8_t>, LoadRefusal> snapshot;
  if (snapshotOut) {
    // SnapshotOutPath answers kSna for "-", so the format is taken from the origin there: a loaded
    // .z80 goes to the output as a .z80, while a named file keeps the format its name chose.
    snapshot = SnapshotFileBytes(image, origin,
                                 snapshotToOutput ? origin.format : snapshotOut->format);
    if (const auto* refusal = std::get_if<LoadRefusal>(&snapshot)) {
      return Refuse(line.err, QStringLiteral("%1: %2").arg(*snapshotOutPath, refusal->reason));
    }
  }
  const bool toOutput = tapeToOutput || snapshotToOutput;
  if (toOutput) {
    // WriteStandardOutput asks this again, but only from the callback; asking here refuses before
    // any file has been prepared.
    if (const std::optional<QString> refusal = StandardOutputRefusal(line.streams)) {
      return Refuse(line.err, QStringLiteral("-: %1; nothing was written.").arg(*refusal));
    }
  }
  // Every named file is written whole, and then the names are printed or the file for the
  // standard output goes there, before any file replaces what was there: a failure while
  // writing or printing leaves every old file as it was. Nothing but that file goes to the
  // standard output.
  std::vector<PendingWrite> files;
  // Filled in step with `files`, tape first. With the tape to "-" and a snapshot to game.sna, both
  // lists hold only the snapshot, and the tape's bytes go out through the callback.
  QStringList written;
  if (!tapeToOutput) {
    files.push_back({tapePath, tapeBytes});
    written << tapePath;
  }
  if (snapshotOut && !snapshotToOutput) {
    files.push_back({*snapshotOutPath, std::get<std::vector<std::uint8_t>>(snapshot)});
    written << *snapshotOutPath;
  }
  // The callback returns only true or false, so the reason for a failure leaves it through this
  // variable.
  std::optional<QString> unprinted;
  const GroupResult result = WriteFilesSafely(files, {}, [&] {
    if (!toOutput) {
      unprinted = PrintSavedPaths(line.out, written);
    } else if (const FileResult sent = WriteStandardOutput(
                   line.streams, tapeToOutput ? std::span<const std::uint8_t>(tapeBytes)
                                              : std::span<const std::uint8_t>(
                                                    std::get<std::vector<std::uint8_t>>(snapshot)));
               !sent.ok) {
      unprinted = sent.error;
    }
    return !unprinted;
  });
  // Tested before result.ok, so that a failed print or send is told with its own reason and not as
  // the failure of a named file.
  if (unprinted) return Refuse(line.err, OutputNotWritten(*unprinted));
  if (!result.ok) {
    // The first sentence relies on the tape standing before the snapshot in `files`: when two
    // files were due and one was replaced, that one is the tape.
    const QString done =
        result.replaced > 0
            ? QStringLiteral("the tape %1 has been written, the snapshot has not.").arg(tapePath)
            : QStringLiteral("nothing was written.");
    return Refuse(line.err,
                  QStringLiteral("%1: %2; %3").arg(result.failedPath, result.error, done));
  }
  return kSuccess;
}

}  // namespace quintrell::cli
