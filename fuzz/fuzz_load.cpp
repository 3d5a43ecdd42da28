// The Quintrell Editor — a loaded snapshot of any content is shown and exported safely.
//
// The input becomes the first bytes of a snapshot whose remaining bytes are those of the demo
// league (so that short inputs damage the header, the code and the team pointer table of an
// otherwise sound league); bytes beyond a snapshot's length are dropped. The snapshot then
// goes the way of a file the user loads: acceptance, the load, the team view of every club and
// the data tape export.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "files/snapshot.h"
#include "files/tape.h"
#include "fixture/snapshot_builder.h"
#include "game.h"
#include "reports/team_view.h"
#include "user_locale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quintrell;
  static const std::vector<std::uint8_t> demo = fixture::DemoLeague().build();
  static const FixedLocale locale;

  const std::span<const std::uint8_t> input(data, size);
  (void)AcceptSnapshot(input);  // the raw bytes: too short, not the game, or accepted

  std::vector<std::uint8_t> bytes = demo;
  std::copy_n(input.begin(), std::min(size, bytes.size()), bytes.begin());
  auto accepted = AcceptSnapshot(bytes);
  if (!std::holds_alternative<GameImage>(accepted)) return 0;

  Game game = LoadGame(std::move(std::get<GameImage>(accepted)));
  for (int team = 1; team <= map::kTeams; ++team) (void)ShowTeam(game, team, locale);
  const auto tape = ExportDataTape(game.image);
  if (tape.size() != kTapeFileSize) __builtin_trap();
  return 0;
}
