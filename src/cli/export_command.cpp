// The Quintrell Editor — export SNAPSHOT FILE: the league's players and clubs as a CSV file.
#include <QFileInfo>

#include "cli.h"
#include "commands.h"
#include "file_io.h"
#include "save_paths.h"
#include "snapshot_file.h"
#include "spreadsheet_file.h"

namespace quintrell::cli {

int RefuseFile(TextOutput& err, const QString& path, const QString& reason) {
  err << "quintrell: " << NamedReason(path, reason) << '\n';
  err.flush();
  return kRefused;
}

int RunExport(const CommandLine& line) {
  const QString& snapshotPath = line.arguments.at(0);
  const QString& filePath = line.arguments.at(1);
  std::variant<Game, LoadRefusal> loaded = LoadSnapshotFile(snapshotPath, line.streams);
  if (const auto* refusal = std::get_if<LoadRefusal>(&loaded)) {
    return RefuseFile(line.err, snapshotPath, refusal->reason);
  }
  // A slip of the keyboard must not put the league's table in place of the game itself.
  const QFileInfo snapshotFile(snapshotPath);
  if (!IsStandardStream(snapshotPath) && !IsStandardStream(filePath) && snapshotFile.exists() &&
      snapshotFile.canonicalFilePath() == QFileInfo(filePath).canonicalFilePath()) {
    return RefuseFile(line.err, filePath,
                      QStringLiteral("the spreadsheet file would replace the snapshot it is made "
                                     "from; nothing was written."));
  }
  const QByteArray csv = ExportSpreadsheet(std::get<Game>(loaded));
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(csv.constData()),
                        static_cast<std::size_t>(csv.size()));
  if (IsStandardStream(filePath)) {
    // A text file: a terminal may show it, unlike a snapshot's bytes.
    StandardStreams streams = line.streams;
    streams.outIsTerminal = false;
    if (const FileResult written = WriteStandardOutput(streams, bytes); !written.ok) {
      return RefuseFile(line.err, filePath,
                        written.error + QStringLiteral("; nothing was written."));
    }
    return kSuccess;
  }
  std::optional<QString> unprinted;
  const PendingWrite pending{filePath, bytes};
  const GroupResult written = WriteFilesSafely(std::span(&pending, 1), {}, [&] {
    unprinted = PrintSavedPaths(line.out, {filePath});
    return !unprinted;
  });
  if (unprinted) return RefuseFile(line.err, filePath, OutputNotWritten(*unprinted));
  if (!written.ok) {
    return RefuseFile(line.err, filePath, written.error + QStringLiteral("; nothing was written."));
  }
  return kSuccess;
}

}  // namespace quintrell::cli
