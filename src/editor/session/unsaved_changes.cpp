// The Quintrell Editor — whether the game holds changes the snapshot file does not.
#include "session/unsaved_changes.h"

#include <algorithm>

#include "prompts/prompts.h"
#include "window/window_state.h"

namespace quintrell::editor {

// Compares the game's bytes with a copy taken by remember(), so no edit has to report itself.
// mayLeave() builds on differs() and asks only when the two are unequal.
UnsavedChanges::UnsavedChanges(const WindowState& state, Prompts& prompts)
    : state_(state), prompts_(prompts) {}

void UnsavedChanges::remember() {
  if (!state_.game) return;
  const auto bytes = state_.game->image.bytes();
  saved_.assign(bytes.begin(), bytes.end());
}

bool UnsavedChanges::differs() const {
  if (!state_.game) return false;
  const auto bytes = state_.game->image.bytes();
  // Lengths count too: until remember() has run, saved_ is empty and a game with any bytes
  // differs.
  return !std::ranges::equal(bytes, saved_);
}

bool UnsavedChanges::mayLeave(const std::function<bool()>& save) {
  if (!differs()) return true;
  switch (prompts_.askSaveChanges()) {
    case SaveChangesAnswer::kSave:
      return save();
    case SaveChangesAnswer::kDiscard:
      return true;
    case SaveChangesAnswer::kCancel:
      break;
  }
  return false;
}

}  // namespace quintrell::editor
