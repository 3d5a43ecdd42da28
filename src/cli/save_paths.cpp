// The Quintrell Editor — the names the tool saves snapshots and tapes under.
#include "save_paths.h"

#include <QDir>

#include "files/save_names.h"

namespace quintrell::cli {

std::string PathForNameRule(const QString& path) {
  return QDir::fromNativeSeparators(path).toStdString();
}

std::optional<SnapshotOut> SnapshotOutPath(const QString& chosen, QString& problem) {
  const SnapshotTarget target = SnapshotSaveTarget(PathForNameRule(chosen));
  const SaveName& name = target.name;
  switch (name.kind) {
    case SaveName::Kind::kUse:
      return SnapshotOut{QString::fromStdString(name.path), target.format};
    case SaveName::Kind::kIgnore:
      problem = QStringLiteral(
                    "\"%1\" is not a snapshot name: it must end in .sna or .SNA, or in .z80 or "
                    ".szx. Nothing was written.")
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
