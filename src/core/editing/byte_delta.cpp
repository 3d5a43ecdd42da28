// The Quintrell Editor — the bytes that differ between two states of a byte sequence, both ways.
#include "editing/byte_delta.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quintrell {

struct ByteDelta::Known {
  std::uint32_t offset;
  std::uint8_t before;
  std::uint8_t after;
};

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

}  // namespace

ByteDelta ByteDelta::Between(std::span<const std::uint8_t> before,
                             std::span<const std::uint8_t> after) {
  if (before.size() != after.size()) {
    throw std::invalid_argument("a byte delta compares sequences of the same length");
  }
  ByteDelta delta;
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
    delta.addRun(static_cast<std::uint32_t>(i), before.subspan(i, length),
                 after.subspan(i, length));
    i = NextDifference(before, after, last + 1);
  }
  delta.runs_.shrink_to_fit();
  delta.before_.shrink_to_fit();
  delta.after_.shrink_to_fit();
  return delta;
}

ByteDelta ByteDelta::then(const ByteDelta& later) const {
  const std::vector<Known> first = known();
  const std::vector<Known> second = later.known();
  std::vector<Known> merged;
  merged.reserve(first.size() + second.size());
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < first.size() || j < second.size()) {
    if (j == second.size() || (i < first.size() && first[i].offset < second[j].offset)) {
      merged.push_back(first[i++]);
    } else if (i == first.size() || second[j].offset < first[i].offset) {
      merged.push_back(second[j++]);
    } else {
      merged.push_back({first[i].offset, first[i].before, second[j].after});
      ++i;
      ++j;
    }
  }
  return FromKnown(merged);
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

std::vector<ByteDelta::Known> ByteDelta::known() const {
  std::vector<Known> bytes;
  bytes.reserve(before_.size());
  std::size_t start = 0;
  for (const Run& run : runs_) {
    for (std::uint32_t k = 0; k < run.length; ++k) {
      bytes.push_back({run.offset + k, before_[start + k], after_[start + k]});
    }
    start += run.length;
  }
  return bytes;
}

ByteDelta ByteDelta::FromKnown(const std::vector<Known>& known) {
  // Runs are formed as Between forms them, over the bytes whose values are known: a run never
  // spans a byte that neither delta holds.
  ByteDelta delta;
  const auto changed = [&](std::size_t k) { return known[k].before != known[k].after; };
  std::size_t i = 0;
  while (i < known.size()) {
    if (!changed(i)) {
      ++i;
      continue;
    }
    std::size_t last = i;
    for (std::size_t k = i + 1; k < known.size() && known[k].offset == known[k - 1].offset + 1;
         ++k) {
      if (changed(k)) {
        last = k;
      } else if (known[k].offset - known[last].offset > kJoinedGap) {
        break;
      }
    }
    delta.runs_.push_back({known[i].offset, static_cast<std::uint32_t>(last - i + 1)});
    for (std::size_t k = i; k <= last; ++k) {
      delta.before_.push_back(known[k].before);
      delta.after_.push_back(known[k].after);
    }
    i = last + 1;
  }
  delta.runs_.shrink_to_fit();
  delta.before_.shrink_to_fit();
  delta.after_.shrink_to_fit();
  return delta;
}

void ByteDelta::addRun(std::uint32_t offset, std::span<const std::uint8_t> before,
                       std::span<const std::uint8_t> after) {
  runs_.push_back({offset, static_cast<std::uint32_t>(before.size())});
  before_.insert(before_.end(), before.begin(), before.end());
  after_.insert(after_.end(), after.begin(), after.end());
}

}  // namespace quintrell
