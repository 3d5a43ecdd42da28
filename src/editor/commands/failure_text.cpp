// The Quintrell Editor — the boxes that report a file the system would not open or write.
#include "commands/failure_text.h"

#include <QDir>

#include "window/window_title.h"

namespace quintrell::editor {

QString PlatformFailureCaption() {
  return QString::fromLatin1(kWindowTitle);
}

QString CannotOpenText(const QString& path, const QString& reason) {
  return QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}

QString CannotCreateText(const QString& path, const QString& reason) {
  return QStringLiteral("Cannot create file \"%1\". %2")
      .arg(QDir::toNativeSeparators(path), reason);
}

QString CannotWriteText(const QString& path, const QString& reason) {
  return QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace quintrell::editor
