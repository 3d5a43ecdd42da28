// The Quintrell Editor — import SNAPSHOT FILE OUT: a CSV file's changes applied, then a save.
#include "cli.h"
#include "commands.h"
#include "file_io.h"
#include "save_paths.h"
#include "snapshot_file.h"
#include "spreadsheet_file.h"

namespace quintrell::cli {

// Applies a CSV file's changes to a loaded snapshot and saves the result under a third path. OUT
// is checked first, then the snapshot is loaded, then the CSV is read and imported into that game.
// Each step returns through RefuseFile on failure, so SaveSnapshot is reached only with a fully
// imported game.
int RunImport(const CommandLine& line) {
  const QString& snapshotPath = line.arguments.at(0);
  const QString& filePath = line.arguments.at(1);
  QString problem;
  const std::optional<SnapshotOut> out = SnapshotOutPath(line.arguments.at(2), problem);
  if (!out) return RefuseFile(line.err, line.arguments.at(2), problem);

  SnapshotOrigin origin;
  // Besides the game, the load fills origin, which SaveSnapshot takes along with the new image.
  std::variant<Game, LoadRefusal> loaded = LoadSnapshotFile(snapshotPath, line.streams, &origin);
  if (const auto* refusal = std::get_if<LoadRefusal>(&loaded)) {
    return RefuseFile(line.err, snapshotPath, refusal->reason);
  }
  std::vector<std::uint8_t> bytes;
  // One byte past the limit tells a file that is larger: it is refused, not read in part.
  if (const FileResult read = ReadInput(filePath, line.streams, bytes, kSpreadsheetReadLimit + 1);
      !read.ok) {
    return RefuseFile(line.err, filePath, read.error);
  }
  if (bytes.size() > kSpreadsheetReadLimit) {
    // The shift by 20 turns bytes into whole MiB for the message: 3145728 >> 20 is 3.
    return RefuseFile(line.err, filePath,
                      QStringLiteral("the file holds more than %1 MiB, more than any spreadsheet "
                                     "of the league, so it is not read; nothing was written.")
                          .arg(kSpreadsheetReadLimit >> 20));
  }
  // The view copies nothing, so bytes must stay alive and unchanged until ImportSpreadsheet
  // returns.
  const QByteArrayView file(reinterpret_cast<const char*>(bytes.data()),
                            static_cast<qsizetype>(bytes.size()));
  std::variant<Game, QString> imported = ImportSpreadsheet(std::get<Game>(loaded), file);
  if (const auto* refusal = std::get_if<QString>(&imported)) {
    return RefuseFile(line.err, filePath, *refusal + QStringLiteral("; nothing was written."));
  }
  return SaveSnapshot(line, std::get<Game>(imported).image, origin, *out);
}

}  // namespace quintrell::cli
