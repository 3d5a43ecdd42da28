// The Quintrell Editor — a loaded snapshot of any content is shown, saved and exported safely.
//
// The input itself is first a file of each kind the user can open (its bytes under a .sna, a
// .z80 and a .szx name), read through the snapshot formats: a file taken is shown, and saved
// in every format that will hold it reads back as the same game. Then the input as
// fuzz_format.h lays it out (a whole file or patches onto a seed league) goes the way of a file
// the user loads: the acceptance test, the load, the team view of one to three clubs chosen by
// the input, the pool's figures, a save without an edit and the data tape export.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "files/snapshot.h"
#include "files/tape.h"
#include "fixture/fixed_locale.h"
#include "fuzz_check.h"
#include "fuzz_snapshot.h"
#include "game.h"
#include "image/player_pool.h"
#include "image/pool_invariants.h"
#include "reports/team_view.h"
#include "snapshot_format.h"

namespace {

using namespace quintrell;
using fuzz::Require;

constexpr struct {
  const char* name;
  SnapshotFormat format;
} kKinds[] = {
    {"in.sna", SnapshotFormat::kSna},
    {"in.z80", SnapshotFormat::kZ80},
    {"in.szx", SnapshotFormat::kSzx},
};

void ReadAsEveryKind(std::span<const std::uint8_t> input, const Locale& locale) {
  for (const auto& kind : kKinds) {
    auto read = ReadSnapshot(input, kind.name);
    auto* loaded = std::get_if<LoadedSnapshot>(&read);
    if (loaded == nullptr) {
      Require(!std::get<FormatRefusal>(read).reason.empty(), "a refusal says why");
      continue;
    }
    const Game game = LoadGame(loaded->image);
    (void)ShowTeam(game, 1, locale);
    for (const auto& target : kKinds) {
      auto written = WriteSnapshot(loaded->image, loaded->origin, target.format);
      const auto* file = std::get_if<std::vector<std::uint8_t>>(&written);
      if (file == nullptr) continue;
      auto again = ReadSnapshot(*file, target.name);
      const auto* reread = std::get_if<LoadedSnapshot>(&again);
      Require(reread != nullptr, "a saved snapshot is read again");
      // The header is the registers as each format keeps them: only the 48K must stay.
      const auto before = loaded->image.bytes().subspan(27);
      const auto after = reread->image.bytes().subspan(27);
      Require(std::equal(before.begin(), before.end(), after.begin(), after.end()),
              "a saved snapshot reads back as the same game");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FixedLocale locale;

  const std::span<const std::uint8_t> input(data, size);
  ReadAsEveryKind(input, locale);
  fuzz::FuzzSnapshot snapshot = fuzz::ReadFuzzSnapshot(input);
  auto read = ReadSnapshot(snapshot.bytes, "seed.sna");
  auto* loaded = std::get_if<LoadedSnapshot>(&read);
  if (loaded == nullptr) return 0;

  Game game = LoadGame(std::move(loaded->image));
  fuzz::ByteReader& work = snapshot.work;
  const int shown = 1 + work.below(3);
  for (int i = 0; i < shown; ++i) (void)ShowTeam(game, 1 + work.below(map::kTeams), locale);
  (void)BytesFree(game.image, game.tables);
  (void)CheckPoolInvariants(game.image, game.tables);

  if (loaded->origin.format == SnapshotFormat::kSna) {
    const auto saved = WriteSnapshot(game.image, loaded->origin, SnapshotFormat::kSna);
    Require(std::get<std::vector<std::uint8_t>>(saved) == snapshot.bytes,
            "a .sna saved without an edit is the file that was loaded");
  }
  const auto tape = ExportDataTape(game.image);
  Require(tape.size() == kTapeFileSize, "a data tape is 14,422 bytes");
  return 0;
}
