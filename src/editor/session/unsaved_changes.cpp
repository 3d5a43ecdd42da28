// The Quintrell Editor — whether the game holds changes the snapshot file does not.
#include "session/unsaved_changes.h"

#include <algorithm>

#include "commands/change_lines.h"
#include "prompts/prompts.h"
#include "window/window_state.h"

namespace quintrell::editor {

// Compares the loaded game with a full copy of its image taken by remember(), and uses the result
// to list changes and to decide whether the game may be given up. Until remember() has run with a
// game loaded, nothing counts as changed.
UnsavedChanges::UnsavedChanges(const WindowState& state, Prompts& prompts)
    : state_(state), prompts_(prompts) {}

void UnsavedChanges::remember() {
  if (state_.game) saved_ = state_.game->image;
}

bool UnsavedChanges::differs() const {
  if (!state_.game || !saved_) return false;
  // Comparing the bytes themselves, with no "modified" flag, is what lets a reverted edit count as
  // no change.
  return !std::ranges::equal(state_.game->image.bytes(), saved_->bytes());
}

QStringList UnsavedChanges::changeLines() const {
  if (!state_.game || !saved_) return {};
  return ChangeLinesText(*saved_, state_.game->image);
}

void UnsavedChanges::Changes1Click() {
  if (!state_.game) return;
  prompts_.showChanges(QString::fromLatin1(dialog::kChangesCaption), changeLines(),
                       QString::fromLatin1(dialog::kNoChangesText));
}

bool UnsavedChanges::mayLeave(const std::function<bool()>& save) {
  if (!differs()) return true;
  for (;;) {
    switch (prompts_.askSaveChanges()) {
      case SaveChangesAnswer::kSave:
        return save();
      case SaveChangesAnswer::kDiscard:
        return true;
      case SaveChangesAnswer::kCancel:
        return false;
      case SaveChangesAnswer::kShowChanges:
        Changes1Click();
        // This leaves only the switch, so the loop asks again after the list has been shown.
        break;
    }
  }
}

}  // namespace quintrell::editor
