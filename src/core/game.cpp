// The Quintrell Editor — a loaded game: the image and everything derived from it.
#include "game.h"

#include <utility>

#include "image/packed_text.h"

namespace quintrell {

// Turns a snapshot image into the state the editor works on, filling each part from the image and
// from parts already in place. The captions need the record addresses in the tables, and the
// totals need both tables and element copies, so the order of the calls matters. The totals of
// that first computation also become the load totals.
Game LoadGame(GameImage image) {
  Game game;
  game.image = std::move(image);
  game.copies = RefreshElementCopies(game.image);
  game.tables = BuildEditorTables(game.image);
  game.teamCaption = CaptionTeamItems(game.image, game.tables);
  KeepLoadTotals(game);
  return game;
}

std::array<std::string, map::kTeams + 1> CaptionTeamItems(const GameImage& image,
                                                          const EditorTables& tables) {
  std::array<std::string, map::kTeams + 1> captions;
  for (int n = 1; n <= map::kTeams; ++n) {
    const auto index = static_cast<std::size_t>(n);
    captions[index] = Trim(ProcessTeamName(image, tables.teamRecordAddress[index]));
  }
  return captions;
}

void KeepLoadTotals(Game& game) {
  game.totals = ComputeLeagueTotals(game.image, game.tables, game.copies);
  game.loadWageTotal = game.totals.leagueWageTotal;
  game.loadStrengthTotal = game.totals.leagueStrengthTotal;
}

bool GoldenBootAvailable(const GameImage& image) {
  // The marker lies inside RAM, so the zero fallback never decides the answer.
  return image.byteOr0(map::kGoldenBootMarker) != map::kGoldenBootUnavailable;
}

}  // namespace quintrell
