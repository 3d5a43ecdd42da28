// The Quintrell Editor — libspectrum's objects, owned, and its errors, captured.
#include "format_library.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace quintrell::spectrum {
namespace {

thread_local std::string lastError;

// The size of every block the library allocates: a damaged file can leave a memory page shorter
// than a page, and the library's interface does not tell. The blocks themselves are the C
// library's, as the library also frees blocks that others allocated (a name it copied).
//
// Every block starts zeroed, and one that grows is zeroed past its old end: a damaged file can
// leave part of a page unwritten (a compressed block that ends early), and the page then reads
// as zeros instead of whatever the memory held before.
//
// A block is also marked with the snapshot being read when it was allocated: the library drops
// some of them (a page given twice in a file keeps only the second), and those still held when
// the snapshot is freed are freed with it.
//
// The registry keeps no block's address as it is: a leak checker scanning the memory must not
// take the registry for a holder of the blocks, so that a block the program loses is reported
// as soon as it is lost, with the input that lost it.
struct Block {
  std::size_t size = 0;
  std::uintptr_t reading = 0;  // the snapshot read at the allocation, hidden as the keys are
};

constexpr std::uintptr_t kHidden = static_cast<std::uintptr_t>(0xA5C3'5A3C'96E1'1E69ull);

std::uintptr_t Hidden(const void* block) {
  return reinterpret_cast<std::uintptr_t>(block) ^ kHidden;
}

thread_local std::uintptr_t currentReading = 0;

std::mutex sizesMutex;
std::unordered_map<std::uintptr_t, Block>& Sizes() {
  static std::unordered_map<std::uintptr_t, Block> sizes;
  return sizes;
}

void* Recorded(void* block, std::size_t size) {
  if (block != nullptr) {
    const std::lock_guard lock(sizesMutex);
    Sizes()[Hidden(block)] = {size, currentReading};
  }
  return block;
}

// As the library's own allocator, a block of no bytes is no block: the library frees only the
// blocks it has.
void* Allocate(std::size_t size) {
  return size == 0 ? nullptr : Recorded(std::calloc(1, size), size);
}

void* AllocateZeroed(std::size_t count, std::size_t size) {
  return count == 0 || size == 0 ? nullptr : Recorded(std::calloc(count, size), count * size);
}

void Release(void* block);

void* Reallocate(void* block, std::size_t size) {
  if (size == 0) {
    Release(block);
    return nullptr;
  }
  if (block == nullptr) return Allocate(size);
  const std::uintptr_t key = Hidden(block);
  Block old{0, currentReading};
  bool known = false;
  {
    const std::lock_guard lock(sizesMutex);
    if (const auto found = Sizes().find(key); found != Sizes().end()) {
      old = found->second;
      known = true;
    }
  }
  auto* moved = static_cast<unsigned char*>(std::realloc(block, size));
  if (moved == nullptr) return nullptr;
  // A block the library did not allocate here has no known end: only its own grow zeroed.
  if (known && size > old.size) std::memset(moved + old.size, 0, size - old.size);
  const std::lock_guard lock(sizesMutex);
  Sizes().erase(key);
  Sizes()[Hidden(moved)] = {size, known ? old.reading : currentReading};
  return moved;
}

void Release(void* block) {
  {
    const std::lock_guard lock(sizesMutex);
    Sizes().erase(Hidden(block));
  }
  std::free(block);
}

libspectrum_error CaptureError(libspectrum_error error, const char* format, va_list ap) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, ap);
  std::string message = text;
  // "read_v1_block: not enough data in buffer": the reason without the function's name.
  const std::size_t colon = message.find(": ");
  if (colon != std::string::npos &&
      std::all_of(message.begin(), message.begin() + static_cast<long>(colon), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
      })) {
    message.erase(0, colon + 2);
  }
  while (!message.empty() && (message.back() == '\n' || message.back() == '.')) {
    message.pop_back();
  }
  // The library also reports what it passes over (a chunk it does not know) on its way to
  // what makes it stop: the last message is the reason.
  lastError = std::move(message);
  return error;
}

}  // namespace

void Use() {
  static std::once_flag once;
  std::call_once(once, [] {
    static libspectrum_mem_vtable_t recorded = {&Allocate, &AllocateZeroed, &Reallocate, &Release};
    libspectrum_mem_set_vtable(&recorded);
    libspectrum_init();
    libspectrum_error_function = &CaptureError;
  });
}

libspectrum_id_t LibraryType(SnapshotFormat format) {
  switch (format) {
    case SnapshotFormat::kZ80:
      return LIBSPECTRUM_ID_SNAPSHOT_Z80;
    case SnapshotFormat::kSzx:
      return LIBSPECTRUM_ID_SNAPSHOT_SZX;
    case SnapshotFormat::kSna:
      break;
  }
  return LIBSPECTRUM_ID_SNAPSHOT_SNA;
}

std::string LastError() {
  return lastError;
}

void ClearError() {
  lastError.clear();
}

libspectrum_error ReadSnap(libspectrum_snap* snap, std::span<const std::uint8_t> bytes,
                           std::size_t length, libspectrum_id_t type) {
  Use();
  currentReading = Hidden(snap);
  const libspectrum_error error = libspectrum_snap_read(snap, bytes.data(), length, type, nullptr);
  currentReading = 0;
  return error;
}

void FreeSnap(libspectrum_snap* snap) {
  libspectrum_snap_free(snap);
  std::vector<void*> dropped;
  {
    const std::lock_guard lock(sizesMutex);
    for (auto entry = Sizes().begin(); entry != Sizes().end();) {
      if (entry->second.reading == Hidden(snap)) {
        dropped.push_back(reinterpret_cast<void*>(entry->first ^ kHidden));
        entry = Sizes().erase(entry);
      } else {
        ++entry;
      }
    }
  }
  for (void* block : dropped) std::free(block);
}

std::vector<std::uint8_t> TakeBuffer(libspectrum_byte* buffer, std::size_t length) {
  std::vector<std::uint8_t> bytes(buffer, buffer + length);
  libspectrum_free(buffer);
  return bytes;
}

std::span<std::uint8_t> Page(libspectrum_snap* snap, int page) {
  libspectrum_byte* bytes = libspectrum_snap_pages(snap, page);
  if (bytes == nullptr) return {};
  const std::lock_guard lock(sizesMutex);
  const auto block = Sizes().find(Hidden(bytes));
  if (block == Sizes().end() || block->second.size < kPageSize) return {};
  return {bytes, kPageSize};
}

}  // namespace quintrell::spectrum
