// The Quintrell Editor — the window's own work over the demo league: a whole load to the first
// complete team view, one click of the team arrows (a full team view), and one keystroke into a
// player's name that moves the player pool; over a full league, one click of a wage element's
// arrows and one keystroke into a strength box.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "fixture/scratch_settings.h"
#include "fixture/snapshot_builder.h"
#include "form/tform1.h"
#include "history/history_area.h"
#include "image/packed_text.h"
#include "lists/report_list_view.h"
#include "prompts/scripted_prompts.h"
#include "qt_locale.h"
#include "reports/team_view.h"
#include "window/up_down.h"

namespace {

using quintrell::editor::ReportListView;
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

// The rankings list of the full league, opened with a click on "Player Rankings".
struct OpenRankings {
  OpenRankings() {
    editor.form.loadSnapshotFile(editor.path);
    button = editor.form.controls().button[3];
  }
  [[nodiscard]] ReportListView* list() const {
    return editor.form.findChild<ReportListView*>(QStringLiteral("RankingsList"));
  }
  void open() const {
    QTest::mouseClick(button, Qt::LeftButton);
    list()->repaint();
  }
  Editor editor{FullLeague()};
  QPushButton* button = nullptr;
};

// "Player Rankings" over 1,188 players: the rows built, sorted in two passes and numbered by the
// core, put in the list, the window locked, and the list's first paint. The list is closed
// again outside the timing.
void BM_Button3ClickPlayerRankings(benchmark::State& state) {
  OpenRankings rankings;
  for (auto _ : state) {
    rankings.open();
    state.PauseTiming();
    QTest::keyClick(rankings.list(), Qt::Key_Escape);
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rankings.list()->model()->rowCount());
}
BENCHMARK(BM_Button3ClickPlayerRankings)->Unit(benchmark::kMicrosecond);

// The texts of the rows the rankings list shows, read from it.
QList<QStringList> ShownTexts(const ReportListView* list) {
  QList<QStringList> rows;
  const QAbstractItemModel* model = list->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList texts;
    for (int c = 0; c < model->columnCount(); ++c) texts << model->index(row, c).data().toString();
    rows << texts;
  }
  return rows;
}

// A bare list laid where the rankings list lies, in its font.
template <typename List>
void PlaceLikeTheRankings(List& list) {
  list.setGeometry(6, 0, 536, 524);
  list.setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
  list.setRootIsDecorated(false);
  list.setUniformRowHeights(true);
}

// For comparison: a bare list of the same Qt class (a QTreeView over a QStandardItemModel), at
// the same place and in the same font, filled with the same 1,188 rows of text in one batch and
// painted once.
void BM_BareTreeViewOfTheSameRows(benchmark::State& state) {
  OpenRankings rankings;
  rankings.open();
  const QList<QStringList> rows = ShownTexts(rankings.list());
  QTest::keyClick(rankings.list(), Qt::Key_Escape);
  QTreeView bare(rankings.editor.form.controls().client);
  PlaceLikeTheRankings(bare);
  QStandardItemModel model;
  bare.setModel(&model);
  for (auto _ : state) {
    model.clear();
    model.setColumnCount(6);
    for (const QStringList& texts : rows) {
      QList<QStandardItem*> items;
      for (const QString& text : texts) items << new QStandardItem(text);
      model.appendRow(items);
    }
    bare.show();
    bare.raise();
    bare.repaint();
    state.PauseTiming();
    bare.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareTreeViewOfTheSameRows)->Unit(benchmark::kMicrosecond);

// And the item-based list most often filled with rows of text: a QTreeWidget, its items added
// in one batch.
void BM_BareTreeWidgetOfTheSameRows(benchmark::State& state) {
  OpenRankings rankings;
  rankings.open();
  const QList<QStringList> rows = ShownTexts(rankings.list());
  QTest::keyClick(rankings.list(), Qt::Key_Escape);
  QTreeWidget bare(rankings.editor.form.controls().client);
  PlaceLikeTheRankings(bare);
  bare.setColumnCount(6);
  for (auto _ : state) {
    bare.clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& texts : rows) items << new QTreeWidgetItem(texts);
    bare.addTopLevelItems(items);
    bare.show();
    bare.raise();
    bare.repaint();
    state.PauseTiming();
    bare.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareTreeWidgetOfTheSameRows)->Unit(benchmark::kMicrosecond);

// A click on a column header of the open list: the core's re-sort of 1,188 rows, the items put
// in the new order with their selection, and the paint. The Team and Strength columns in turn.
void BM_RankingsColumnClick(benchmark::State& state) {
  OpenRankings rankings;
  rankings.open();
  ReportListView* list = rankings.list();
  QHeaderView* header = list->header();
  int column = 5;
  for (auto _ : state) {
    const QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    list->repaint();
    column = column == 5 ? 2 : 5;
  }
}
BENCHMARK(BM_RankingsColumnClick)->Unit(benchmark::kMicrosecond);

// One movement of the pointer onto a player's name: the league scanned and the player report
// built by the core, and the hint window sized and shown. Two rows in turn.
void BM_UpdateListHint(benchmark::State& state) {
  OpenRankings rankings;
  rankings.open();
  ReportListView* list = rankings.list();
  const QPoint names[] = {list->visualRect(list->model()->index(3, 4)).center(),
                          list->visualRect(list->model()->index(4, 4)).center()};
  auto* hint = rankings.editor.form.findChild<QLabel*>(QStringLiteral("HintWindow"));
  int next = 0;
  for (auto _ : state) {
    QTest::mouseMove(list->viewport(), names[next]);
    next = 1 - next;
  }
  if (hint == nullptr || !hint->isVisible() || hint->text().isEmpty()) {
    state.SkipWithError("no hint was shown");
  }
}
BENCHMARK(BM_UpdateListHint)->Unit(benchmark::kMicrosecond);

// 10,000 real key presses over the full league, each an undoable step of its own: the keyboard
// goes from the first row's strength box to the second row's and back between key presses, so
// that none merges with the one before; in each box the last digit is taken away, then typed
// again. Besides the time of a key press with its step, the memory that the history holds, as
// it counts it itself, per step.
void BM_UndoableKeystrokeSteps(benchmark::State& state) {
  Editor editor(FullLeague());
  editor.form.loadSnapshotFile(editor.path);
  QLineEdit* boxes[] = {editor.form.controls().strengthBox(0),
                        editor.form.controls().strengthBox(1)};
  if (boxes[0]->text().size() != 3 || boxes[1]->text().size() != 3) {
    state.SkipWithError("the first rows' strengths have no three digits");
    return;
  }
  const QChar digits[] = {boxes[0]->text().back(), boxes[1]->text().back()};
  editor.form.activateWindow();
  if (!QTest::qWaitForWindowActive(&editor.form)) {
    state.SkipWithError("the window cannot have the keyboard");
    return;
  }
  for (QLineEdit* box : boxes) {
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_End);
  }
  std::size_t press = 0;
  for (auto _ : state) {
    const std::size_t row = press % 2;
    const bool erase = (press / 2) % 2 == 0;
    QLineEdit* box = boxes[row];
    box->setFocus(Qt::OtherFocusReason);
    if (erase) {
      QTest::keyClick(box, Qt::Key_Backspace);
    } else {
      QTest::keyClick(box, digits[row].toLatin1());
    }
    ++press;
  }
  const quintrell::EditHistory& history = editor.form.history().history();
  if (history.size() != press) state.SkipWithError("a key press made no step of its own");
  state.counters["steps"] = static_cast<double>(history.size());
  state.counters["history_bytes"] = static_cast<double>(history.heldBytes());
  state.counters["bytes_per_step"] =
      static_cast<double>(history.heldBytes()) / static_cast<double>(history.size());
}
BENCHMARK(BM_UndoableKeystrokeSteps)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  quintrell::fixture::UseScratchSettings();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
