// The Quintrell Editor — the window and "quintrell view" show the same thing for every club.
#include <QGroupBox>
#include <QPushButton>
#include <QTextStream>

#include "cli.h"
#include "window/shape.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

// Checks the window against the command line tool by turning both into lists of "name=value" lines
// and comparing them by index. One window shows club after club through its menu actions, while
// the tool is run in the same process for each club. Lines that depend on what was displayed
// before are removed from both lists first. The order in which windowLines() adds its lines is
// therefore part of the check.
QString Flag(bool on) {
  return on ? QStringLiteral("true") : QStringLiteral("false");
}

class ViewAgreementTest : public WindowTest {
 protected:
  // The window's controls written as the tool writes them, line for line.
  [[nodiscard]] QStringList windowLines() const {
    QStringList lines;
    auto add = [&lines](const QString& name, const QVariant& value) {
      lines << name + '=' + value.toString();
    };
    for (int n = 1; n <= 87; ++n) add(QStringLiteral("Edit%1").arg(n), edit(n)->text());
    for (int n = 2; n <= 19; ++n) {
      add(QStringLiteral("Edit%1.Tag").arg(n), TagOf(edit(n)));
    }
    // The numbers are out of sequence because they follow the tool's output: 1, 20, 22 to 43, then
    // 2 to 5 and 44. Sorting them would pair unlike lines.
    QList<int> arrows = {1, 20};
    for (int n = 22; n <= 43; ++n) arrows << n;
    arrows << 2 << 3 << 4 << 5 << 44;
    for (int n : arrows) {
      add(QStringLiteral("UpDown%1.Position").arg(n), upDown(n)->position());
    }
    for (int n : {40, 41, 42, 43, 2, 3, 4, 5}) {
      add(QStringLiteral("UpDown%1.Min").arg(n), upDown(n)->min());
      add(QStringLiteral("UpDown%1.Max").arg(n), upDown(n)->max());
    }
    for (int n : {1, 2, 11, 12, 13, 14, 15, 18}) {
      add(QStringLiteral("Label%1").arg(n), QString::fromStdString(label(n)));
    }
    add("GroupBox1", control<QGroupBox>("GroupBox1")->title());
    const auto* button2 = control<QPushButton>("Button2");
    add("Button2", button2->text());
    add("Button2.Enabled", Flag(button2->isEnabled()));
    add("Button5.Enabled", Flag(control<QPushButton>("Button5")->isEnabled()));
    // QColor::name() writes its hex digits in lower case, so they are raised to match the tool's
    // text.
    add("Shape1", control<Shape>("Shape1")->brushColour().name().toUpper());
    return lines;
  }

  [[nodiscard]] static QStringList toolLines(const QString& snapshot, int team) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    // The locale is fixed, so the tool's number formats do not follow the machine the test runs
    // on.
    const int status = cli::RunCli({"view", snapshot, QString::number(team), "--locale", "en_GB"},
                                   outStream, errStream);
    outStream.flush();
    EXPECT_EQ(status, cli::kSuccess) << err.toStdString();
    // Skipping empty parts drops the piece after the last line break, which would otherwise make
    // the list one longer than the window's.
    return out.split('\n', Qt::SkipEmptyParts);
  }
};

// The level arrows of a row without a player keep what an earlier display left, so their
// lines are compared only for rows that show a player.
QStringList WithoutEmptyRowArrows(QStringList lines) {
  // Row 0 pairs Edit2 with UpDown22 and row 17 pairs Edit19 with UpDown39. A Tag of 999 marks a
  // row without a player.
  for (int row = 0; row < 18; ++row) {
    if (!lines.contains(QStringLiteral("Edit%1.Tag=999").arg(row + 2))) continue;
    const QString prefix = QStringLiteral("UpDown%1.Position=").arg(row + 22);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const QString& line) { return line.startsWith(prefix); }),
                lines.end());
  }
  return lines;
}

TEST_F(ViewAgreementTest, EveryClubOfTheDemoLeagueReadsTheSameInWindowAndTool) {
  const QString demo = QStringLiteral(QUINTRELL_DEMO_LEAGUE);
  load(demo);
  for (int team = 1; team <= 66; ++team) {
    SCOPED_TRACE(team);
    action(QStringLiteral("team%1").arg(team).toLatin1().constData())->trigger();
    const QStringList window = WithoutEmptyRowArrows(windowLines());
    const QStringList tool = WithoutEmptyRowArrows(toolLines(demo, team));
    // An assertion rather than an expectation, because the loop below indexes both lists by the
    // window's size.
    ASSERT_EQ(window.size(), tool.size());
    for (qsizetype i = 0; i < window.size(); ++i) {
      EXPECT_EQ(window[i].toStdString(), tool[i].toStdString());
    }
  }
}

}  // namespace
}  // namespace quintrell::editor
