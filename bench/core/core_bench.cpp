// The Quintrell Editor — the core's work behind `quintrell dump` and `quintrell tape`, the
// costliest rename, and the rankings list of a full league with its re-sort and hover report.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <variant>
#include <vector>

#include "editing/names.h"
#include "files/snapshot.h"
#include "files/tape.h"
#include "fixture/fixed_locale.h"
#include "fixture/full_league.h"
#include "fixture/snapshot_builder.h"
#include "fixture/emulator_files.h"
#include "game.h"
#include "image/packed_text.h"
#include "image/player_pool.h"
#include "image/pricing.h"
#include "reports/hints.h"
#include "reports/rankings.h"
#include "snapshot_format.h"

namespace {

using quintrell::Game;
using quintrell::GameImage;

const std::vector<std::uint8_t>& DemoLeagueBytes() {
  static const std::vector<std::uint8_t> bytes = quintrell::fixture::DemoLeague().build();
  return bytes;
}

// Accept the file, run the load's steps, decode every club and player name and price every
// player: what a dump computes, without the JSON.
void BM_LoadDecodeAndPriceDemoLeague(benchmark::State& state) {
  namespace map = quintrell::map;
  const std::vector<std::uint8_t>& bytes = DemoLeagueBytes();
  for (auto _ : state) {
    auto accepted = quintrell::AcceptSnapshot(bytes);
    const Game game = quintrell::LoadGame(std::move(std::get<GameImage>(accepted)));
    std::size_t nameCharacters = 0;
    double value = 0;
    int wages = 0;
    for (int team = 1; team <= map::kTeams; ++team) {
      const auto t = static_cast<std::size_t>(team);
      nameCharacters +=
          quintrell::Trim(quintrell::ProcessTeamName(game.image, game.tables.teamRecordAddress[t]))
              .size();
      const int division = quintrell::DivisionOfTeam(team);
      for (int slot = 0; slot < map::kSquadSlots; ++slot) {
        const auto record = quintrell::SquadPlayer(game.image, game.tables, team, slot);
        if (!record) continue;
        const auto fields = quintrell::ReadPlayerFields(game.image, *record);
        const auto levels = quintrell::LevelsOf(fields.strength);
        nameCharacters += quintrell::Trim(quintrell::DecodePlayerName(game.image, record->address,
                                                                      record->nameLength, false))
                              .size();
        wages += quintrell::ComputePlayerWage(game.copies, division, levels);
        value += quintrell::ComputePlayerValue(game.copies, division, levels);
      }
    }
    benchmark::DoNotOptimize(nameCharacters);
    benchmark::DoNotOptimize(wages);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadDecodeAndPriceDemoLeague);

// A file of the full league read as the front ends read it, through the snapshot formats, and
// the load's steps: a .sna beside the .szx an emulator writes (compressed pages, and for a 128K
// machine eight of them).
void BM_ReadFullLeague(benchmark::State& state, quintrell::fixture::SpectrumFile kind,
                       const char* name) {
  const std::vector<std::uint8_t> sna = quintrell::fixture::FullLeague().build();
  const std::vector<std::uint8_t> file = kind.format == quintrell::SnapshotFormat::kSna &&
                                                 kind.machine == quintrell::fixture::Machine::k48
                                             ? sna
                                             : quintrell::fixture::MakeSpectrumFile(sna, kind);
  for (auto _ : state) {
    auto read = quintrell::ReadSnapshot(file, name);
    const Game game =
        quintrell::LoadGame(std::move(std::get<quintrell::LoadedSnapshot>(read).image));
    benchmark::DoNotOptimize(game.tables.teamRecordAddress);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(file.size()));
}
BENCHMARK_CAPTURE(BM_ReadFullLeague, sna,
                  quintrell::fixture::SpectrumFile{quintrell::fixture::Machine::k48,
                                                   quintrell::SnapshotFormat::kSna},
                  "league.sna");
BENCHMARK_CAPTURE(BM_ReadFullLeague, szx,
                  quintrell::fixture::SpectrumFile{quintrell::fixture::Machine::k48,
                                                   quintrell::SnapshotFormat::kSzx},
                  "league.szx");
BENCHMARK_CAPTURE(BM_ReadFullLeague, szx128,
                  quintrell::fixture::SpectrumFile{quintrell::fixture::Machine::k128,
                                                   quintrell::SnapshotFormat::kSzx, 3},
                  "league.szx");

// The data tape export on a fresh copy of the loaded image each time (the export writes its
// name and check sums into the image).
void BM_ExportDataTape(benchmark::State& state) {
  const GameImage loaded = *GameImage::FromBytes(DemoLeagueBytes());
  const auto name = quintrell::PadTapeName("league");
  for (auto _ : state) {
    GameImage image = loaded;
    quintrell::WriteTapeName(image, name);
    std::vector<std::uint8_t> tape = quintrell::ExportDataTape(image);
    benchmark::DoNotOptimize(tape.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(quintrell::kTapeFileSize));
}
BENCHMARK(BM_ExportDataTape);

// The largest move a rename makes: the lowest record of a full league (66 clubs of 18 players,
// 3-character names, one byte free) grows by a byte, so every record above it moves up and all
// 1,187 other squad pointers follow; it then shrinks back, so every iteration does the same
// work. "rename" is the time of one of the two renames.
void BM_RenameLowestRecordOfFullPool(benchmark::State& state) {
  namespace map = quintrell::map;
  quintrell::fixture::SnapshotBuilder builder;
  for (int team = 1; team <= map::kTeams; ++team) {
    auto& squad = builder.club(team).squad;
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      quintrell::fixture::PlayerSpec player;
      player.name = {static_cast<char>('A' + slot), static_cast<char>('A' + (team - 1) % 26), 'X'};
      squad.emplace_back(player);
    }
  }
  builder.bytesFree(1);
  Game game = quintrell::LoadGame(builder.image());
  for (auto _ : state) {
    const auto grown = quintrell::SetPlayerName(game, 1, 0, "AAXY");
    const auto back = quintrell::SetPlayerName(game, 1, 0, "AAX");
    if (grown.outcome != quintrell::NameOutcome::kWritten ||
        back.outcome != quintrell::NameOutcome::kWritten) {
      state.SkipWithError("a rename was not written");
      break;
    }
    benchmark::ClobberMemory();
  }
  state.counters["rename"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenameLowestRecordOfFullPool);

// A full league for the rankings: 66 clubs of 18 players (1,188), with strengths spread so that
// the sort meets both distinct figures and ties broken by name.
Game FullLeagueForRankings() {
  namespace map = quintrell::map;
  quintrell::fixture::SnapshotBuilder builder;
  for (int team = 1; team <= map::kTeams; ++team) {
    auto& squad = builder.club(team).squad;
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      quintrell::fixture::PlayerSpec player;
      player.name = {static_cast<char>('A' + slot), static_cast<char>('A' + (team - 1) % 26), 'Q'};
      player.position = 1 + (team + slot) % 11;
      player.strength = static_cast<std::uint8_t>((team * 37 + slot * 11) % 256);
      player.goals = static_cast<std::uint8_t>((team + slot) % 30);
      squad.emplace_back(player);
    }
  }
  return quintrell::LoadGame(builder.image());
}

// "Player Rankings" opened: 1,188 rows built, sorted in two passes and numbered.
void BM_OpenPlayerRankingsOfFullLeague(benchmark::State& state) {
  const Game game = FullLeagueForRankings();
  const quintrell::FixedLocale locale;
  for (auto _ : state) {
    auto list = quintrell::OpenRankingsList(game, quintrell::RankingsMode::kPlayers, locale);
    benchmark::DoNotOptimize(list.rows.data());
  }
}
BENCHMARK(BM_OpenPlayerRankingsOfFullLeague);

// A click on another header: the open list re-sorted by the Team column and by Strength in turn,
// one full sort per iteration.
void BM_ResortPlayerRankingsByAnotherColumn(benchmark::State& state) {
  const Game game = FullLeagueForRankings();
  const quintrell::FixedLocale locale;
  auto list = quintrell::OpenRankingsList(game, quintrell::RankingsMode::kPlayers, locale);
  int column = 5;
  for (auto _ : state) {
    quintrell::RankingsColumnClick(list, column, locale);
    column = column == 5 ? 2 : 5;
    benchmark::DoNotOptimize(list.rows.data());
  }
}
BENCHMARK(BM_ResortPlayerRankingsByAnotherColumn);

// One pointer movement over a Name cell: the league scanned and the player report with its
// scout texts built.
void BM_HoverReportOfAPlayer(benchmark::State& state) {
  const Game game = FullLeagueForRankings();
  const quintrell::FixedLocale locale;
  const auto list = quintrell::OpenRankingsList(game, quintrell::RankingsMode::kPlayers, locale);
  for (auto _ : state) {
    auto report = quintrell::HoverReport(game, list, 600, 4, locale);
    if (!report) {
      state.SkipWithError("no report for the hovered player");
      break;
    }
    benchmark::DoNotOptimize(report->data());
  }
}
BENCHMARK(BM_HoverReportOfAPlayer);

}  // namespace
