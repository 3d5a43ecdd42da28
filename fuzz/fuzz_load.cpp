// The Quintrell Editor — a loaded snapshot of any content is shown, saved and exported safely.
//
// The input is a whole file or patches onto a seed league (fuzz_format.h). The snapshot goes
// the way of a file the user loads: the acceptance test, the load, the team view of one to
// three clubs chosen by the input, the pool's figures, a save without an edit and the data
// tape export.
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "files/snapshot.h"
#include "files/tape.h"
#include "fuzz_check.h"
#include "fuzz_snapshot.h"
#include "game.h"
#include "image/player_pool.h"
#include "image/pool_invariants.h"
#include "reports/team_view.h"
#include "user_locale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quintrell;
  using fuzz::Require;
  static const FixedLocale locale;

  const std::span<const std::uint8_t> input(data, size);
  (void)AcceptSnapshot(input);  // the input itself as a file: too short, not the game, or taken
  fuzz::FuzzSnapshot snapshot = fuzz::ReadFuzzSnapshot(input);
  auto accepted = AcceptSnapshot(snapshot.bytes);
  if (!std::holds_alternative<GameImage>(accepted)) return 0;

  Game game = LoadGame(std::move(std::get<GameImage>(accepted)));
  fuzz::ByteReader& work = snapshot.work;
  const int shown = 1 + work.below(3);
  for (int i = 0; i < shown; ++i) (void)ShowTeam(game, 1 + work.below(map::kTeams), locale);
  (void)BytesFree(game.image, game.tables);
  (void)CheckPoolInvariants(game.image, game.tables);

  const auto saved = game.image.bytes();
  Require(std::equal(saved.begin(), saved.end(), snapshot.bytes.begin(), snapshot.bytes.end()),
          "a snapshot saved without an edit is the file that was loaded");
  const auto tape = ExportDataTape(game.image);
  Require(tape.size() == kTapeFileSize, "a data tape is 14,422 bytes");
  return 0;
}
