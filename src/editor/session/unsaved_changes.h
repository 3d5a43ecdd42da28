// The Quintrell Editor — whether the game holds changes the snapshot file does not.
#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "image/game_image.h"

namespace quintrell::editor {

class Prompts;
struct WindowState;

/// Keeps the image of the snapshot file last loaded or saved, so the window knows exactly
/// whether the game differs from it: an edit undone again, or typed back as it was, is no
/// change. Before the game is given up (the window closed, another snapshot loaded) it asks
/// whether to save it, and only when there is something to lose. Edit › "Changes…" lists what
/// differs, as `quintrell diff` prints it for the file and the game saved.
class UnsavedChanges {
 public:
  UnsavedChanges(const WindowState& state, Prompts& prompts);

  /// The game as it is now is the file's: once a load's steps have run, and after a save that
  /// wrote the file.
  void remember();
  /// True when a game is loaded and its bytes differ from the file's.
  [[nodiscard]] bool differs() const;
  /// What differs from the file to the game, one line each; none before a load.
  [[nodiscard]] QStringList changeLines() const;
  /// Asks "Save them?" when the game differs from the file. True to go on: nothing to lose,
  /// Discard, or Save with `save` reporting that it wrote the file. Cancel (or Escape), and a
  /// save that wrote nothing, give false, and the game stays as it was. "Show Changes…" shows
  /// the list and asks again.
  [[nodiscard]] bool mayLeave(const std::function<bool()>& save);

 public:  // handlers
  /// Edit › "Changes…": the list in a window of its own; a plain line when nothing differs.
  void Changes1Click();

 private:
  const WindowState& state_;
  Prompts& prompts_;
  std::optional<GameImage> saved_;
};

}  // namespace quintrell::editor
