// The Quintrell Editor — libspectrum's objects, owned, and its errors, captured.
#include "format_library.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace quintrell::spectrum {
namespace {

thread_local std::string lastError;

// The size of every block the library allocates: a damaged file can leave a memory page shorter
// than a page, and the library's interface does not tell. The blocks themselves are the C
// library's, as the library also frees blocks that others allocated (a name it copied).
std::mutex sizesMutex;
std::unordered_map<const void*, std::size_t>& Sizes() {
  static std::unordered_map<const void*, std::size_t> sizes;
  return sizes;
}

void* Recorded(void* block, std::size_t size) {
  if (block != nullptr) {
    const std::lock_guard lock(sizesMutex);
    Sizes()[block] = size;
  }
  return block;
}

// As the library's own allocator, a block of no bytes is no block: the library frees only the
// blocks it has.
void* Allocate(std::size_t size) {
  return size == 0 ? nullptr : Recorded(std::malloc(size), size);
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
  void* moved = std::realloc(block, size);
  if (moved != nullptr) {
    const std::lock_guard lock(sizesMutex);
    Sizes().erase(block);
  }
  return Recorded(moved, size);
}

void Release(void* block) {
  {
    const std::lock_guard lock(sizesMutex);
    Sizes().erase(block);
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
  if (lastError.empty()) lastError = std::move(message);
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

std::vector<std::uint8_t> TakeBuffer(libspectrum_byte* buffer, std::size_t length) {
  std::vector<std::uint8_t> bytes(buffer, buffer + length);
  libspectrum_free(buffer);
  return bytes;
}

std::span<std::uint8_t> Page(libspectrum_snap* snap, int page) {
  libspectrum_byte* bytes = libspectrum_snap_pages(snap, page);
  if (bytes == nullptr) return {};
  const std::lock_guard lock(sizesMutex);
  const auto size = Sizes().find(bytes);
  if (size == Sizes().end() || size->second < kPageSize) return {};
  return {bytes, kPageSize};
}

}  // namespace quintrell::spectrum
