// The Quintrell Editor — the window's own work over the demo league: a whole load to the first
// complete team view, one click of the team arrows (a full team view), and one keystroke into a
// player's name that moves the player pool; over a full league, one click of a wage element's
// arrows and one keystroke into a strength box.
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

// A league (the demo league unless told otherwise) in a temporary folder, and the window.
struct Editor {
  explicit Editor(
      const quintrell::fixture::SnapshotBuilder& league = quintrell::fixture::DemoLeague())
      : form(prompts) {
    const auto bytes = league.build();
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

// 66 clubs of 18 players (1,188), every strength of three digits.
quintrell::fixture::SnapshotBuilder FullLeague() {
  namespace map = quintrell::map;
  quintrell::fixture::SnapshotBuilder builder;
  for (int team = 1; team <= map::kTeams; ++team) {
    auto& squad = builder.club(team).squad;
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      quintrell::fixture::PlayerSpec player;
      player.name = {static_cast<char>('A' + slot), static_cast<char>('A' + (team - 1) % 26), 'W'};
      player.position = 1 + (team + slot) % 11;
      player.strength = static_cast<std::uint8_t>(100 + (team * 37 + slot * 11) % 156);
      squad.emplace_back(player);
    }
  }
  return builder;
}

// One click of wage element 0's arrows: the element stored, all 1,188 players repriced through
// the copies, the team shown again, the league totals, lines and ranks formed again. Up, then
// down again, so that every iteration does the same work.
void BM_UpDown40Click(benchmark::State& state) {
  Editor editor(FullLeague());
  editor.form.loadSnapshotFile(editor.path);
  UpDown* arrows = editor.form.controls().upDown[40];
  if (arrows->max() <= arrows->position()) {
    state.SkipWithError("wage element 0 cannot go up");
    return;
  }
  bool up = true;
  for (auto _ : state) {
    arrows->click(up ? UpDown::Direction::kUp : UpDown::Direction::kDown);
    up = !up;
  }
}
BENCHMARK(BM_UpDown40Click)->Unit(benchmark::kMicrosecond);

// A real key press into the first row's strength box: the strength stored, the row, the team
// summary, the league totals and lines and the ranks formed again. The last digit is taken
// away, then typed again.
void BM_Edit65ChangeKeystroke(benchmark::State& state) {
  Editor editor(FullLeague());
  editor.form.loadSnapshotFile(editor.path);
  QLineEdit* box = editor.form.controls().strengthBox(0);
  const QString strength = box->text();
  if (strength.size() != 3) {
    state.SkipWithError("the first row's strength has no three digits");
    return;
  }
  const char last = strength.back().toLatin1();
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_End);
  bool erase = true;
  for (auto _ : state) {
    if (erase) {
      QTest::keyClick(box, Qt::Key_Backspace);
    } else {
      QTest::keyClick(box, last);
    }
    erase = !erase;
  }
}
BENCHMARK(BM_Edit65ChangeKeystroke)->Unit(benchmark::kMicrosecond);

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
