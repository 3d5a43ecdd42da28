// The Quintrell Editor — writes the program's icon in every installed size.
//
//   make-editor-icon DIR     writes DIR/NxN/apps/quintrell-editor.png for each size
#include <QDir>
#include <QImage>
#include <cstdio>

#include "desktop/editor_icon.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: make-editor-icon DIR\n", stderr);
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (int size : quintrell::editor::kIconSizes) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    const QString file = root.filePath(folder + QStringLiteral("/quintrell-editor.png"));
    if (!root.mkpath(folder) || !quintrell::editor::PaintEditorIcon(size).save(file, "PNG")) {
      std::fprintf(stderr, "make-editor-icon: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
