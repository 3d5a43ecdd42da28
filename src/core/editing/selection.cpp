// The Quintrell Editor — the player picked for a transfer, and the Transfer button.
#include "editing/selection.h"

#include "image/player_pool.h"

namespace quintrell {
namespace {

// Turns a click on a name box, or a change of its text, into the state of the button. SelectPlayer
// and TransferButtonAfterRename both test SquadCount and build an enabled button through
// OfferTransfer; the first always returns a button, the second returns nullopt to leave the
// present one alone. Nothing here writes to the game.
constexpr const char* kTransferCaption = "Transfer";

TransferButton OfferTransfer(std::string_view boxText) {
  return TransferButton{true, std::string(kTransferCaption) + " " + std::string(boxText)};
}

bool IsSlot(int slot) {
  return slot >= 0 && slot < map::kSquadSlots;
}

}  // namespace

int SquadCount(const Game& game, int team) {
  int count = 0;
  for (int slot = 0; slot < map::kSquadSlots; ++slot) {
    if (SquadPlayer(game.image, game.tables, team, slot)) ++count;
  }
  return count;
}

PlayerSelection SelectPlayer(const Game& game, int team, int tag, std::string_view boxText) {
  PlayerSelection selection;
  // With 999 no squad slot is read, so levels stays nullopt.
  if (tag != kEmptyRowSelected) {
    if (const auto record = SquadPlayer(game.image, game.tables, team, tag)) {
      selection.levels = LevelsOf(ReadPlayerFields(game.image, *record).strength);
    }
  }
  selection.selectedSlot = tag;
  if (SquadCount(game, team) >= kMinPlayersForTransfer && !boxText.empty()) {
    selection.button = OfferTransfer(boxText);
  }
  return selection;
}

std::optional<TransferButton> TransferButtonAfterRename(const Game& game, int team,
                                                        int selectedSlot, int boxTag,
                                                        std::string_view boxText) {
  // The slot test is needed besides the comparison: a box tag of 999 equals a selected 999, yet
  // neither is a slot.
  if (!IsSlot(selectedSlot) || boxTag != selectedSlot || boxText.empty()) return std::nullopt;
  if (SquadCount(game, team) < kMinPlayersForTransfer) return std::nullopt;
  return OfferTransfer(boxText);
}

}  // namespace quintrell
