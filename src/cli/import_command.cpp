// The Quintrell Editor — import SNAPSHOT FILE OUT: a CSV file's changes applied, then a save.
#include "cli.h"
#include "commands.h"
#include "file_io.h"
#include "save_paths.h"
#include "snapshot_file.h"
#include "spreadsheet_file.h"

namespace quintrell::cli {

int RunImport(const CommandLine& line) {
  const QString& snapshotPath = line.arguments.at(0);
  const QString& filePath = line.arguments.at(1);
  QString problem;
  const std::optional<SnapshotOut> out = SnapshotOutPath(line.arguments.at(2), problem);
  if (!out) return RefuseFile(line.err, line.arguments.at(2), problem);

  SnapshotOrigin origin;
  std::variant<Game, LoadRefusal> loaded = LoadSnapshotFile(snapshotPath, line.streams, &origin);
  if (const auto* refusal = std::get_if<LoadRefusal>(&loaded)) {
    return RefuseFile(line.err, snapshotPath, refusal->reason);
  }
  std::vector<std::uint8_t> bytes;
  if (const FileResult read = ReadInput(filePath, line.streams, bytes, kReadLimit); !read.ok) {
    return RefuseFile(line.err, filePath, read.error);
  }
  const QByteArrayView file(reinterpret_cast<const char*>(bytes.data()),
                            static_cast<qsizetype>(bytes.size()));
  std::variant<Game, QString> imported = ImportSpreadsheet(std::get<Game>(loaded), file);
  if (const auto* refusal = std::get_if<QString>(&imported)) {
    return RefuseFile(line.err, filePath, *refusal + QStringLiteral("; nothing was written."));
  }
  return SaveSnapshot(line, std::get<Game>(imported).image, origin, *out);
}

}  // namespace quintrell::cli
