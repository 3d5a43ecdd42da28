// The Quintrell Editor — the undo and redo history of a loaded game.
#include "editing/history.h"

#include <utility>

namespace quintrell {

// Keeps the steps in one vector with done_ as the boundary: steps below it can be undone, those
// from it on redone. Recording cuts off the undone part, and open_ says whether the newest step
// may still absorb another with the same key.
std::size_t HistoryStep::heldBytes() const {
  return sizeof(HistoryStep) + game.heldBytes() + shown.heldBytes();
}

void EditHistory::record(HistoryStep step) {
  if (step.empty()) return;
  if (open_ && done_ == steps_.size() && !steps_.empty()) {
    HistoryStep& last = steps_.back();
    if (step.mergeKey != 0 && last.mergeKey == step.mergeKey && last.kind == step.kind) {
      last.game = last.game.then(step.game);
      last.shown = last.shown.then(step.shown);
      last.teamAfter = step.teamAfter;
      if (last.empty()) {
        steps_.pop_back();
        done_ = steps_.size();
        // Otherwise the next step could merge into the older step that is now last.
        open_ = false;
      }
      return;
    }
  }
  // With three steps held and done_ at 1, the two undone ones go here.
  steps_.resize(done_);
  open_ = step.mergeKey != 0;
  steps_.push_back(std::move(step));
  done_ = steps_.size();
}

const HistoryStep* EditHistory::nextUndo() const {
  return done_ > 0 ? &steps_[done_ - 1] : nullptr;
}

const HistoryStep* EditHistory::nextRedo() const {
  return done_ < steps_.size() ? &steps_[done_] : nullptr;
}

const HistoryStep* EditHistory::undo(Game& game) {
  open_ = false;
  if (done_ == 0) return nullptr;
  const HistoryStep& step = steps_[--done_];
  step.game.undo(game);
  return &step;
}

const HistoryStep* EditHistory::redo(Game& game) {
  open_ = false;
  if (done_ == steps_.size()) return nullptr;
  const HistoryStep& step = steps_[done_++];
  step.game.redo(game);
  return &step;
}

void EditHistory::clear() {
  steps_.clear();
  steps_.shrink_to_fit();
  done_ = 0;
  open_ = false;
}

std::size_t EditHistory::heldBytes() const {
  // Counts only the vector's spare places; each step adds its own size below.
  std::size_t bytes = (steps_.capacity() - steps_.size()) * sizeof(HistoryStep);
  for (const HistoryStep& step : steps_) bytes += step.heldBytes();
  return bytes;
}

}  // namespace quintrell
