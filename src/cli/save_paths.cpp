// The Quintrell Editor — the names the tool saves snapshots under.
#include "save_paths.h"

#include <QDir>

#include "files/save_names.h"
#include "standard_streams.h"

namespace quintrell::cli {

std::string PathForNameRule(const QString& path) {
  return QDir::fromNativeSeparators(path).toStdString();
}

std::optional<QString> SnapshotOutPath(const QString& chosen, QString& problem) {
  if (IsStandardStream(chosen)) return chosen;
  const SaveName name = SnapshotSaveName(PathForNameRule(chosen));
  switch (name.kind) {
    case SaveName::Kind::kUse:
      return QString::fromStdString(name.path);
    case SaveName::Kind::kIgnore:
      problem = QStringLiteral(
                    "\"%1\" is not a snapshot name: it must end in .sna or .SNA. Nothing was "
                    "written.")
                    .arg(chosen);
      break;
    case SaveName::Kind::kUnusable:
      problem = QStringLiteral(
                    "Could not overwrite your file. \"%1\" leaves no file name before the "
                    "extension. Nothing was written.")
                    .arg(chosen);
      break;
  }
  return std::nullopt;
}

}  // namespace quintrell::cli
