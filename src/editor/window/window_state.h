// The Quintrell Editor — what the window holds besides its controls.
#pragma once

#include <optional>

#include "editing/selection.h"
#include "game.h"
#include "image/pricing.h"

namespace quintrell::editor {

/// The squad slot values of SelectedSlot, as the core defines them.
using quintrell::kEmptyRowSelected;
using quintrell::kNoSlotSelected;

/// The loaded game (nullopt before the first accepted snapshot) and the window's own state.
/// Names are those the handlers share.
struct WindowState {
  std::optional<Game> game;
  /// The team on show, always the position of UpDown1.
  int CurrentTeam = 1;
  /// The squad slot picked for a transfer: 99 none, 0..17 a slot, 999 a row without a player.
  int SelectedSlot = kNoSlotSelected;
  /// Set around every display of a team: the change handlers of the name, position and
  /// strength boxes leave the image alone while it is set.
  bool Refreshing = false;
  /// The packed-text decoders' long-text mode, used by the hint texts; cleared at every load.
  bool LongTextMode = false;
  /// The strength levels of the player last examined.
  StrengthLevels CurrentLevels{};
};

/// Sets Refreshing for its lifetime.
class RefreshingScope {
 public:
  explicit RefreshingScope(WindowState& state) : state_(state) { state_.Refreshing = true; }
  ~RefreshingScope() { state_.Refreshing = false; }
  RefreshingScope(const RefreshingScope&) = delete;
  RefreshingScope& operator=(const RefreshingScope&) = delete;

 private:
  WindowState& state_;
};

}  // namespace quintrell::editor
