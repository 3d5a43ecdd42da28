// The Quintrell Editor — the bytes that differ between two states of a byte sequence, both ways.
#include "editing/byte_delta.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quintrell {
namespace {

// The first index from `i` on where the two sequences differ, or their length; equal blocks
// are passed over a block at a time.
std::size_t NextDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                           std::size_t i) {
  constexpr std::size_t kBlock = 64;
  const std::size_t n = a.size();
  while (i + kBlock <= n && std::memcmp(a.data() + i, b.data() + i, kBlock) == 0) i += kBlock;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// A place in a delta's runs: the next run and where its bytes start.
struct Cursor {
  const std::vector<ByteDelta::Run>* runs;
  std::size_t run = 0;
  std::size_t byte = 0;

  [[nodiscard]] bool done() const { return run == runs->size(); }
  [[nodiscard]] std::size_t offset() const { return (*runs)[run].offset; }
  // Passes the runs that start at or before `end`, moving `end` to the last one's end.
  bool passTo(std::size_t& end) {
    bool passed = false;
    for (; !done() && offset() <= end; ++run) {
      const ByteDelta::Run& r = (*runs)[run];
      end = std::max(end, std::size_t{r.offset} + r.length);
      byte += r.length;
      passed = true;
    }
    return passed;
  }
};

// Copies the bytes of the runs from `from` up to `to` out of `source` into `target`, which
// holds the bytes from `start` on.
void CopyRuns(Cursor from, const Cursor& to, std::size_t start,
              const std::vector<std::uint8_t>& source, std::vector<std::uint8_t>& target) {
  for (; from.run < to.run; ++from.run) {
    const ByteDelta::Run& r = (*from.runs)[from.run];
    std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(from.byte), r.length,
                target.begin() + static_cast<std::ptrdiff_t>(r.offset - start));
    from.byte += r.length;
  }
}

}  // namespace

ByteDelta ByteDelta::Between(std::span<const std::uint8_t> before,
                             std::span<const std::uint8_t> after) {
  if (before.size() != after.size()) {
    throw std::invalid_argument("a byte delta compares sequences of the same length");
  }
  ByteDelta delta;
  delta.addChanges(0, before, after);
  delta.shrink();
  return delta;
}

ByteDelta ByteDelta::then(const ByteDelta& later) const {
  // The bytes known are those in a run of either delta; adjacent runs form spans. In a span
  // the bytes before are this delta's where it holds them, the bytes after the later one's;
  // runs are then formed inside each span as Between forms them, never across a byte that
  // neither delta holds.
  ByteDelta delta;
  Cursor mine{&runs_};
  Cursor theirs{&later.runs_};
  std::vector<std::uint8_t> before;
  std::vector<std::uint8_t> after;
  while (!mine.done() || !theirs.done()) {
    const std::size_t start = mine.done()     ? theirs.offset()
                              : theirs.done() ? mine.offset()
                                              : std::min(mine.offset(), theirs.offset());
    std::size_t end = start;
    Cursor mineEnd = mine;
    Cursor theirsEnd = theirs;
    for (bool grew = true; grew;) {
      const bool mineGrew = mineEnd.passTo(end);
      const bool theirsGrew = theirsEnd.passTo(end);
      grew = mineGrew || theirsGrew;
    }
    before.assign(end - start, 0);
    after.assign(end - start, 0);
    CopyRuns(theirs, theirsEnd, start, later.before_, before);
    CopyRuns(mine, mineEnd, start, before_, before);
    CopyRuns(mine, mineEnd, start, after_, after);
    CopyRuns(theirs, theirsEnd, start, later.after_, after);
    delta.addChanges(start, before, after);
    mine = mineEnd;
    theirs = theirsEnd;
  }
  delta.shrink();
  return delta;
}

std::size_t ByteDelta::heldBytes() const {
  return runs_.capacity() * sizeof(Run) + before_.capacity() + after_.capacity();
}

bool ByteDelta::undo(std::span<std::uint8_t> bytes) const {
  return write(bytes, before_);
}

bool ByteDelta::redo(std::span<std::uint8_t> bytes) const {
  return write(bytes, after_);
}

bool ByteDelta::write(std::span<std::uint8_t> bytes,
                      const std::vector<std::uint8_t>& source) const {
  const bool fits = std::all_of(runs_.begin(), runs_.end(), [&](const Run& run) {
    return std::size_t{run.offset} + run.length <= bytes.size();
  });
  if (!fits) return false;
  std::size_t start = 0;
  for (const Run& run : runs_) {
    std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(start), run.length,
                bytes.begin() + run.offset);
    start += run.length;
  }
  return true;
}

void ByteDelta::addChanges(std::size_t offset, std::span<const std::uint8_t> before,
                           std::span<const std::uint8_t> after) {
  const std::size_t n = before.size();
  std::size_t i = NextDifference(before, after, 0);
  while (i < n) {
    std::size_t last = i;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (before[j] != after[j]) {
        last = j;
      } else if (j - last > kJoinedGap) {
        break;
      }
    }
    const std::size_t length = last - i + 1;
    runs_.push_back({static_cast<std::uint32_t>(offset + i), static_cast<std::uint32_t>(length)});
    before_.insert(before_.end(), before.begin() + static_cast<std::ptrdiff_t>(i),
                   before.begin() + static_cast<std::ptrdiff_t>(i + length));
    after_.insert(after_.end(), after.begin() + static_cast<std::ptrdiff_t>(i),
                  after.begin() + static_cast<std::ptrdiff_t>(i + length));
    i = NextDifference(before, after, last + 1);
  }
}

void ByteDelta::shrink() {
  runs_.shrink_to_fit();
  before_.shrink_to_fit();
  after_.shrink_to_fit();
}

}  // namespace quintrell
