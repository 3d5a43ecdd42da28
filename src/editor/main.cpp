// The Quintrell Editor — the program: one window over the loaded game.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "desktop/editor_icon.h"
#include "file_io.h"
#include "form/rankings_screenshot.h"
#include "form/tform1.h"
#include "prompts/qt_prompts.h"
#include "window/first_paint_exit.h"
#include "window/screenshot.h"
#include "window/window_title.h"

namespace {

// The program's name and version, on one line.
int PrintVersion() {
  std::fputs("quintrell-editor " QUINTRELL_VERSION "\n", stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// --version needs no window system, so it is answered before the application starts.
bool AsksForVersion(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return false;
    if (std::strcmp(argv[i], "--version") == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A save beyond the file-size limit then fails and is reported, and no edit is lost.
  quintrell::IgnoreFileSizeSignal();
  if (AsksForVersion(argc, argv)) return PrintVersion();
  QApplication application(argc, argv);
  const QString title = QString::fromLatin1(quintrell::editor::kWindowTitle);
  QApplication::setApplicationName(title);
  QApplication::setWindowIcon(quintrell::editor::EditorIcon());
  // No application display name: on Linux desktops Qt would append it to the caption of every
  // dialog and message box, whose captions are the editor's own fixed texts.

  QCommandLineParser parser;
  parser.setApplicationDescription(title);
  parser.addHelpOption();
  const QCommandLineOption version(QStringLiteral("version"),
                                   QStringLiteral("Print the program's name and version."));
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("snapshot"),
                               QStringLiteral("A .sna, .z80 or .szx snapshot to load at start."),
                               QStringLiteral("[snapshot]"));
  QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                QStringLiteral("Save a picture of the window and quit."),
                                QStringLiteral("png"));
  screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(screenshot);
  QCommandLineOption screenshotOf(
      QStringLiteral("screenshot-of"),
      QStringLiteral("What the picture shows: the window as loaded, or player-rankings."),
      QStringLiteral("view"));
  screenshotOf.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(screenshotOf);
  QCommandLineOption exitAfterPaint(QStringLiteral("exit-after-first-paint"),
                                    QStringLiteral("Quit once the window has been painted."));
  exitAfterPaint.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(exitAfterPaint);
  parser.process(application);
  if (parser.isSet(version)) return PrintVersion();

  quintrell::editor::QtPrompts prompts;
  quintrell::editor::TForm1 form(prompts);
  prompts.setOwner(&form);
  // A snapshot named here is loaded before the window first shows, so that the window opens
  // in the editing layout without showing the splash picture first; a message about the file
  // shows the window under it. As from the dialog, an empty name loads nothing.
  const QStringList snapshots = parser.positionalArguments();
  if (!snapshots.isEmpty() && !snapshots.first().isEmpty())
    form.loadSnapshotFile(snapshots.first());
  form.show();
  if (parser.isSet(screenshot)) {
    const QString png = parser.value(screenshot);
    if (parser.value(screenshotOf) == QLatin1String("player-rankings")) {
      return quintrell::editor::SaveRankingsScreenshot(form, png) ? 0 : 1;
    }
    return quintrell::editor::SaveScreenshot(form, png) ? 0 : 1;
  }
  if (parser.isSet(exitAfterPaint)) quintrell::editor::ExitAfterFirstPaint(form);
  return QApplication::exec();
}
