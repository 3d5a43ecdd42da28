// The Quintrell Editor — the player picked for a transfer, and the Transfer button.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editing/control_numbers.h"
#include "game.h"
#include "image/pricing.h"

namespace quintrell {

/// A club needs at least this many non-empty squad slots to give a player away.
inline constexpr int kMinPlayersForTransfer = 14;
/// The Tag of a name box whose row shows no player.
using numbers::kEmptyRowTag;
/// SelectedSlot's values besides a squad slot 0..17.
inline constexpr int kNoSlotSelected = 99;
inline constexpr int kEmptyRowSelected = kEmptyRowTag;

/// The number of usable squad slots of a club (all 18, whatever the position codes).
[[nodiscard]] int SquadCount(const Game& game, int team);

/// The "Transfer" button: its caption and whether it can be pressed. Texts are Windows-1252.
struct TransferButton {
  bool enabled = false;
  std::string caption = "Transfer";
  friend bool operator==(const TransferButton&, const TransferButton&) = default;
};

/// What a click on a name box selects.
struct PlayerSelection {
  /// The clicked player's strength levels (CurrentLevels, then the element counts); nullopt
  /// when the row shows no player, whose click empties the count labels.
  std::optional<StrengthLevels> levels;
  int selectedSlot = kNoSlotSelected;  // the box's Tag
  TransferButton button;
};

/// A click on the name box with Tag `tag` (a slot, or 999) showing `boxText`: the player's
/// levels, SelectedSlot, and the button: enabled with "Transfer " + the box's text when the club
/// has at least 14 players and the box is not empty, else disabled with "Transfer".
[[nodiscard]] PlayerSelection SelectPlayer(const Game& game, int team, int tag,
                                           std::string_view boxText);

/// The last step of every player-name change: the button as it becomes when the club has at
/// least 14 players, a squad slot is selected, the changed box is the selected slot's
/// (`boxTag` = `selectedSlot`) and the box is not empty; nullopt when the button stays as it is.
[[nodiscard]] std::optional<TransferButton> TransferButtonAfterRename(const Game& game, int team,
                                                                      int selectedSlot, int boxTag,
                                                                      std::string_view boxText);

}  // namespace quintrell
