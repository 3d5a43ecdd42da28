// The Quintrell Editor — the spreadsheet file of the full league, against `quintrell dump`.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <variant>

#include "cli.h"
#include "fixture/full_league.h"
#include "game.h"
#include "sheets/sheet_import.h"
#include "spreadsheet_file.h"

namespace {

using quintrell::Game;

// Built on the first call and then shared by the benchmarks as a const reference, so every import
// starts from the same league and no run sees another's edits.
const Game& FullGame() {
  static const Game game = quintrell::LoadGame(quintrell::fixture::FullLeague().image());
  return game;
}

// Serves both as the input of the unchanged import and as the byte count behind the export's
// throughput.
const QByteArray& FullCsv() {
  static const QByteArray csv = quintrell::ExportSpreadsheet(FullGame());
  return csv;
}

// The full league's file with every player's name reversed (the same length, so that the full
// pool keeps room), position moved on by one and strength changed, and every balance changed.
const QByteArray& EveryCellChanged() {
  // The lambda is called on the spot, so the edited file is made once, when the static is first
  // initialised.
  static const QByteArray csv = [] {
    using quintrell::SheetColumn;
    QByteArray out;
    for (QByteArray line : FullCsv().split('\n')) {
      // A line end at the close of the file leaves an empty last piece after the split; passing it
      // on would add a blank row to the output.
      if (line.isEmpty()) continue;
      line.chop(1);  // the CR
      QList<QByteArray> cells = line.split(',');
      // Returns a reference into cells, so an assignment through it changes the row that is joined
      // again below. The enum's value is the column's index.
      const auto cell = [&cells](SheetColumn c) -> QByteArray& {
        return cells[static_cast<qsizetype>(c)];
      };
      if (cells[0] == "player") {
        QByteArray& name = cell(SheetColumn::kName);
        std::reverse(name.begin(), name.end());
        // Keeps the position within 1..11: 10 becomes 11, and 11 wraps to 1.
        cell(SheetColumn::kPosition) =
            QByteArray::number(cell(SheetColumn::kPosition).toInt() % 11 + 1);
        // Mirrors the strength within a byte's range, 0 to 255 and 100 to 155. As 255 is odd, no
        // whole number maps to itself, so the cell really changes.
        cell(SheetColumn::kStrength) =
            QByteArray::number(255 - cell(SheetColumn::kStrength).toInt());
      } else if (cells[0] == "club") {
        cell(SheetColumn::kBalance) = QByteArray::number(cell(SheetColumn::kBalance).toInt() + 1);
      }
      // Puts back the line end that the split and the chop took off. Rows that are neither player
      // nor club pass through unchanged.
      out += cells.join(',') + "\r\n";
    }
    return out;
  }();
  return csv;
}

void BM_ExportSpreadsheet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(quintrell::ExportSpreadsheet(FullGame()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * FullCsv().size());
}
BENCHMARK(BM_ExportSpreadsheet)->Unit(benchmark::kMillisecond);

// The caller's csv is evaluated before the loop, so making it is not timed. A refused import
// yields a QString instead of a Game, and that message ends the benchmark as its error.
void Import(benchmark::State& state, const QByteArray& csv) {
  for (auto _ : state) {
    auto imported = quintrell::ImportSpreadsheet(FullGame(), csv);
    if (!std::holds_alternative<Game>(imported)) {
      state.SkipWithError(std::get<QString>(imported).toStdString().c_str());
      break;
    }
    benchmark::DoNotOptimize(imported);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * csv.size());
}

void BM_ImportSpreadsheetUnchanged(benchmark::State& state) {
  Import(state, FullCsv());
}
BENCHMARK(BM_ImportSpreadsheetUnchanged)->Unit(benchmark::kMillisecond);

void BM_ImportSpreadsheetEveryCellChanged(benchmark::State& state) {
  Import(state, EveryCellChanged());
}
BENCHMARK(BM_ImportSpreadsheetEveryCellChanged)->Unit(benchmark::kMillisecond);

// The core's part alone: the rows read by the edge once, then checked and applied.
void BM_ImportSheetEveryCellChangedCoreOnly(benchmark::State& state) {
  // Held outside the loop so that parsing is not timed; std::get throws if the read gave no rows.
  const auto rows = std::get<std::vector<quintrell::SheetRow>>(
      quintrell::ReadSpreadsheetRows(EveryCellChanged()));
  for (auto _ : state) benchmark::DoNotOptimize(quintrell::ImportSheet(FullGame(), rows));
}
BENCHMARK(BM_ImportSheetEveryCellChangedCoreOnly)->Unit(benchmark::kMillisecond);

// The command line in-process, as `quintrell` runs it, files included.
class Scratch {
 public:
  // Both QFile objects close as the constructor ends, so their contents are written out before a
  // command opens them.
  Scratch() {
    QFile sna(path("full.sna"));
    const std::vector<std::uint8_t> bytes = quintrell::fixture::FullLeague().build();
    (void)sna.open(QIODevice::WriteOnly);
    (void)sna.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    QFile csv(path("edited.csv"));
    (void)csv.open(QIODevice::WriteOnly);
    (void)csv.write(EveryCellChanged());
  }
  [[nodiscard]] QString path(const QString& name) const { return dir_.filePath(name); }

 private:
  // Initialised before the constructor's body runs, which path() there depends on. The folder is
  // removed along with the object.
  QTemporaryDir dir_;
};

// Fresh buffers in each iteration keep one run's output from piling onto the next. A non-zero exit
// code stops the benchmark with the error text.
void Run(benchmark::State& state, const QStringList& args) {
  for (auto _ : state) {
    QByteArray outBytes, errBytes;
    QTextStream out(&outBytes), err(&errBytes);
    if (quintrell::cli::RunCli(args, out, err) != 0) {
      state.SkipWithError(QString::fromUtf8(errBytes).toStdString().c_str());
      break;
    }
    benchmark::DoNotOptimize(outBytes);
  }
}

// The callers name their paths while building the arguments, so the files are written before the
// timed loop begins.
const Scratch& Files() {
  static const Scratch scratch;
  return scratch;
}

void BM_CliDump(benchmark::State& state) {
  Run(state, {"dump", Files().path("full.sna")});
}
BENCHMARK(BM_CliDump)->Unit(benchmark::kMillisecond);

void BM_CliExport(benchmark::State& state) {
  Run(state, {"export", Files().path("full.sna"), Files().path("full.csv")});
}
BENCHMARK(BM_CliExport)->Unit(benchmark::kMillisecond);

// The result has a name of its own, out.sna, apart from the full.sna that the other commands read
// too.
void BM_CliImportEveryCellChanged(benchmark::State& state) {
  Run(state,
      {"import", Files().path("full.sna"), Files().path("edited.csv"), Files().path("out.sna")});
}
BENCHMARK(BM_CliImportEveryCellChanged)->Unit(benchmark::kMillisecond);

}  // namespace
