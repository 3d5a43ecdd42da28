// The Quintrell Editor — the window's own work over the demo league: a whole load to the first
// complete team view, one click of the team arrows (a full team view), and one keystroke into a
// player's name that moves the player pool.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "fixture/snapshot_builder.h"
#include "image/packed_text.h"
#include "prompts/scripted_prompts.h"
#include "qt_locale.h"
#include "reports/team_view.h"
#include "window/tform1.h"
#include "window/up_down.h"

namespace {

using quintrell::editor::ScriptedPrompts;
using quintrell::editor::TForm1;
using quintrell::editor::UpDown;

// The demo league in a temporary folder, and the window.
struct Editor {
  Editor() : form(prompts) {
    const auto bytes = quintrell::fixture::DemoLeague().build();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the snapshot");
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();
    form.show();
  }
  QTemporaryDir folder;
  QString path = folder.filePath("demo-league.sna");
  ScriptedPrompts prompts;
  TForm1 form;
};

void BM_LoadToFirstTeamView(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) {
    editor.form.loadSnapshotFile(editor.path);
    benchmark::DoNotOptimize(editor.form.state().game->totals.leagueWageTotal);
  }
}
BENCHMARK(BM_LoadToFirstTeamView)->Unit(benchmark::kMicrosecond);

void BM_UpDown1Click(benchmark::State& state) {
  Editor editor;
  editor.form.loadSnapshotFile(editor.path);
  UpDown* arrows = editor.form.controls().upDown[1];
  bool up = true;
  for (auto _ : state) {
    arrows->click(up ? UpDown::Direction::kUp : UpDown::Direction::kDown);
    up = !up;
  }
}
BENCHMARK(BM_UpDown1Click)->Unit(benchmark::kMicrosecond);

// The name box of club 1's first player whose name takes one byte more with one more letter.
QLineEdit* GrowingNameBox(const TForm1& form) {
  for (int row = 0; row < quintrell::editor::numbers::kRows; ++row) {
    QLineEdit* box = form.controls().nameBox(row);
    const int length = static_cast<int>(box->text().size());
    if (length > 0 && length < 12 &&
        quintrell::PackedLength(length + 1) > quintrell::PackedLength(length)) {
      return box;
    }
  }
  return nullptr;
}

// A real key press into the selected player's name box, with all that follows it (the record
// and every one above it moved, the pointers, the bytes-free line, the Transfer caption): a
// letter added, then taken away again, so that each iteration moves the pool by one byte.
void BM_Edit2ChangeKeystroke(benchmark::State& state) {
  Editor editor;
  editor.form.loadSnapshotFile(editor.path);
  QLineEdit* box = GrowingNameBox(editor.form);
  if (box == nullptr) {
    state.SkipWithError("no name of club 1 grows by a byte");
    return;
  }
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_End);
  bool grow = true;
  for (auto _ : state) {
    QTest::keyClick(box, grow ? Qt::Key_K : Qt::Key_Backspace);
    grow = !grow;
  }
}
BENCHMARK(BM_Edit2ChangeKeystroke)->Unit(benchmark::kMicrosecond);

// For comparison: the core's part of a click, the TeamView without any control.
void BM_CoreShowTeamOnly(benchmark::State& state) {
  const quintrell::Game game = quintrell::LoadGame(quintrell::fixture::DemoLeague().image());
  const quintrell::QtLocale locale;
  int team = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quintrell::ShowTeam(game, team, locale));
    team = team % 66 + 1;
  }
}
BENCHMARK(BM_CoreShowTeamOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
