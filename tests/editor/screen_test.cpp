// The Quintrell Editor — the window on screens of every size and scale factor. The program runs
// once for each screen (the offscreen platform's screen and QT_SCALE_FACTOR set by the test);
// QUINTRELL_SCREEN_CASE says what the screen allows: "in-place" (the window fits where the form
// puts it), "moved" (it fits, but not there) or "too-small" (it does not fit).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "fixture/scratch_settings.h"
#include "fixture/snapshot_builder.h"
#include "form/tform1.h"
#include "prompts/scripted_prompts.h"

namespace quintrell::editor {
namespace {

void ExpectInView(const TForm1& form, const char* when) {
  SCOPED_TRACE(when);
  const QRect area = form.screen()->availableGeometry();
  const QRect frame = form.frameGeometry();
  const QByteArray screenCase = qgetenv("QUINTRELL_SCREEN_CASE");
  const bool wideEnough = frame.width() <= area.width();
  const bool highEnough = frame.height() <= area.height();
  const bool fits = wideEnough && highEnough;
  const bool editing = form.state().game.has_value();
  if (screenCase == "too-small" && editing) {
    EXPECT_FALSE(fits) << "the test's screen is smaller than the window";
  } else {
    EXPECT_TRUE(fits) << "the test's screen holds the window";
  }
  if (fits) {
    EXPECT_TRUE(area.contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << " in " << area.width() << "x" << area.height();
  } else {
    // Against the edge where it does not fit, inside where it does.
    if (wideEnough) {
      EXPECT_GE(frame.left(), area.left());
      EXPECT_LE(frame.right(), area.right());
    } else {
      EXPECT_EQ(frame.left(), area.left());
    }
    if (highEnough) {
      EXPECT_GE(frame.top(), area.top());
      EXPECT_LE(frame.bottom(), area.bottom());
    } else {
      EXPECT_EQ(frame.top(), area.top());
    }
    const QRect menus(form.menuBar()->mapToGlobal(QPoint(0, 0)), form.menuBar()->size());
    EXPECT_TRUE(area.contains(menus.topLeft()));
    EXPECT_GE(frame.top(), area.top()) << "the title bar is in view";
  }
  if (screenCase == "in-place") {
    EXPECT_EQ(frame.topLeft(), QPoint(231, 115)) << "where the form puts it";
  }
}

TEST(WindowOnScreen, OpensInsideTheAvailableAreaOrWithItsTitleBarAndMenusInView) {
  QTemporaryDir folder;
  const QString game = folder.filePath("game.sna");
  {
    QFile file(game);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::vector<std::uint8_t> bytes = fixture::SnapshotBuilder().build();
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  }
  ScriptedPrompts prompts;
  {
    // The splash layout first, then a snapshot chosen in the window.
    TForm1 form(prompts);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ExpectInView(form, "the splash layout");
    form.loadSnapshotFile(game);
    ASSERT_TRUE(form.state().game.has_value());
    QCoreApplication::processEvents();
    ExpectInView(form, "a snapshot loaded in the window");
  }
  {
    // A snapshot named on the command line: the window opens in the editing layout.
    TForm1 form(prompts);
    form.loadSnapshotFile(game);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ExpectInView(form, "opened with a snapshot");
  }
}

}  // namespace
}  // namespace quintrell::editor

int main(int argc, char** argv) {
  quintrell::fixture::UseScratchSettings();
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
