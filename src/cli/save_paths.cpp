// The Quintrell Editor — the names the tool saves snapshots and tapes under.
#include "save_paths.h"

#include <QDir>
#include <csignal>

#include "files/save_names.h"
#include "standard_streams.h"

namespace quintrell::cli {

std::string PathForNameRule(const QString& path) {
  return QDir::fromNativeSeparators(path).toStdString();
}

std::optional<SnapshotOut> SnapshotOutPath(const QString& chosen, QString& problem) {
  // "-", the standard output, is taken as it is, and gets a .sna.
  if (IsStandardStream(chosen)) return SnapshotOut{chosen, SnapshotFormat::kSna};
  const SnapshotTarget target = SnapshotSaveTarget(PathForNameRule(chosen));
  const SaveName& name = target.name;
  switch (name.kind) {
    case SaveName::Kind::kUse:
      return SnapshotOut{QString::fromStdString(name.path), target.format};
    case SaveName::Kind::kIgnore:
      problem = QStringLiteral(
                    "%1: not a snapshot name: it must end in .sna or .SNA, or in .z80 or .szx. "
                    "Nothing was written.")
                    .arg(chosen);
      break;
    case SaveName::Kind::kUnusable:
      problem = QStringLiteral(
                    "%1: Could not overwrite your file: there is no file name before the "
                    "extension. Nothing was written.")
                    .arg(chosen);
      break;
  }
  return std::nullopt;
}

std::optional<QString> PrintSavedPaths(TextOutput& out, const QStringList& paths) {
  // Writing to a pipe whose reader has gone would end the program at once, with its temporary
  // files left behind; with the signal ignored the write fails and says why.
  struct sigaction ignore {};
  struct sigaction saved {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &saved);
  for (const QString& path : paths) out << path << '\n';
  if (std::optional<QString> failure = out.flushToFile()) {
    // The signal stays ignored: what is left unwritten would otherwise end the program as it
    // exits, after the failure has been reported.
    return failure;
  }
  sigaction(SIGPIPE, &saved, nullptr);
  return std::nullopt;
}

QString OutputNotWritten(const QString& reason) {
  return QStringLiteral("the output could not be written: %1; nothing was written.").arg(reason);
}

}  // namespace quintrell::cli
