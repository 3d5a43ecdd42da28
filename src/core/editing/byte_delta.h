// The Quintrell Editor — the bytes that differ between two states of a byte sequence, both ways.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quintrell {

/// The changed bytes of a sequence of fixed length, as runs: where each run starts and its
/// bytes before and after the change. Only changed bytes are kept, except that a short stretch
/// of unchanged bytes between two changes stays inside one run when that costs less than a run
/// of its own. Undoing it gives back the bytes it was made from; redoing it, the bytes it was
/// made to. Its memory grows with the number of changed bytes, not with the sequence's length.
class ByteDelta {
 public:
  struct Run {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    friend bool operator==(const Run&, const Run&) = default;
  };

  /// The longest stretch of unchanged bytes kept inside a run: two bytes each (before and
  /// after) cost no more than the header of another run.
  static constexpr std::size_t kJoinedGap = sizeof(Run) / 2;

  ByteDelta() = default;

  /// The runs where `after` differs from `before`. Both must have the same length; otherwise
  /// std::invalid_argument is thrown.
  [[nodiscard]] static ByteDelta Between(std::span<const std::uint8_t> before,
                                         std::span<const std::uint8_t> after);

  /// This delta followed by `later` (made from the bytes this one leads to), as one delta from
  /// this one's start to `later`'s end. Bytes that end as they started are left out, so a
  /// change and its reversal make an empty delta.
  [[nodiscard]] ByteDelta then(const ByteDelta& later) const;

 public:  // reading
  [[nodiscard]] bool empty() const { return runs_.empty(); }
  [[nodiscard]] const std::vector<Run>& runs() const { return runs_; }
  /// Calls `visit(offset, before, after)` for every run, in order of offset.
  template <typename Visit>
  void forEachRun(Visit visit) const {
    std::size_t start = 0;
    for (const Run& run : runs_) {
      visit(run.offset, std::span(before_).subspan(start, run.length),
            std::span(after_).subspan(start, run.length));
      start += run.length;
    }
  }
  /// The memory the delta holds: run headers and both copies of the bytes.
  [[nodiscard]] std::size_t heldBytes() const;

 public:  // applying
  /// Writes every run's bytes before (undo) or after (redo) into `bytes`. Returns false and
  /// writes nothing when a run lies beyond the end of `bytes`.
  bool undo(std::span<std::uint8_t> bytes) const;
  bool redo(std::span<std::uint8_t> bytes) const;

  friend bool operator==(const ByteDelta&, const ByteDelta&) = default;

 private:
  /// Adds the runs where `after` differs from `before`, both starting at `offset`.
  void addChanges(std::size_t offset, std::span<const std::uint8_t> before,
                  std::span<const std::uint8_t> after);
  void shrink();
  bool write(std::span<std::uint8_t> bytes, const std::vector<std::uint8_t>& source) const;

  std::vector<Run> runs_;
  // The runs' bytes one after another, in run order.
  std::vector<std::uint8_t> before_;
  std::vector<std::uint8_t> after_;
};

}  // namespace quintrell
