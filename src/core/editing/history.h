// The Quintrell Editor — the undo and redo history of a loaded game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "editing/byte_delta.h"
#include "editing/game_delta.h"
#include "editing/step_kind.h"
#include "game.h"

namespace quintrell {

/// One undoable step: what the user did, the club on show before and after it, and what it
/// changed.
struct HistoryStep {
  StepKind kind = StepKind::kRenameClub;
  /// Successive steps of one kind with the same key merge into one while the history keeps the
  /// last one open (EditHistory::record); 0 never merges.
  std::uint64_t mergeKey = 0;
  int teamBefore = 1;
  int teamAfter = 1;
  GameDelta game;
  /// What the step changed of the front end's own state (check marks and the like), as bytes
  /// that the front end lays out.
  ByteDelta shown;

  [[nodiscard]] bool empty() const { return game.empty() && shown.empty(); }
  [[nodiscard]] std::size_t heldBytes() const;
};

/// The steps made on one loaded game, in order, and the place between the steps done and the
/// steps undone. It keeps only each step's changes; the game itself is the caller's.
class EditHistory {
 public:
  /// Adds `step` after the last step done, dropping the undone steps that followed it (they can
  /// no longer be redone). An empty step is not added. When the last step done is the newest,
  /// is still open and has the same kind and the same non-zero merge key, `step` is folded into
  /// it instead: its change follows the last one's and its teamAfter replaces the last one's;
  /// a merged step that comes to no change at all is dropped.
  void record(HistoryStep step);
  /// The next step recorded is a step of its own, whatever its key.
  void closeMerging() { open_ = false; }

  /// The step that undo() would undo, or nullptr.
  [[nodiscard]] const HistoryStep* nextUndo() const;
  /// The step that redo() would make again, or nullptr.
  [[nodiscard]] const HistoryStep* nextRedo() const;
  /// Puts back in `game` what the last step done changed and returns that step; nullptr, with
  /// nothing changed, when no step is done. Undoing ends merging.
  const HistoryStep* undo(Game& game);
  /// Makes the first undone step again in `game` and returns it; nullptr when there is none.
  const HistoryStep* redo(Game& game);
  /// Forgets every step.
  void clear();

  /// The number of steps held, done and undone.
  [[nodiscard]] std::size_t size() const { return steps_.size(); }
  /// The memory the steps hold.
  [[nodiscard]] std::size_t heldBytes() const;

 private:
  std::vector<HistoryStep> steps_;
  std::size_t done_ = 0;
  bool open_ = false;
};

}  // namespace quintrell
