// The Quintrell Editor — libspectrum's objects, owned, and its errors, captured.
#include "spectrum_library.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace quintrell::spectrum {
namespace {

thread_local std::string lastError;

// Every block the library allocates carries its size before it: a damaged file can leave a
// memory page shorter than a page, and the library's interface does not tell.
constexpr std::size_t kPrefix = alignof(std::max_align_t);
static_assert(kPrefix >= sizeof(std::size_t));

void* WithSize(void* block, std::size_t size) {
  if (block == nullptr) return nullptr;
  std::memcpy(block, &size, sizeof size);
  return static_cast<unsigned char*>(block) + kPrefix;
}

void* Base(void* block) {
  return static_cast<unsigned char*>(block) - kPrefix;
}

void* Allocate(std::size_t size) {
  return WithSize(std::malloc(size + kPrefix), size);
}

void* AllocateZeroed(std::size_t count, std::size_t size) {
  if (size != 0 && count > (SIZE_MAX - kPrefix) / size) return nullptr;
  return WithSize(std::calloc(1, count * size + kPrefix), count * size);
}

void* Reallocate(void* block, std::size_t size) {
  if (block == nullptr) return Allocate(size);
  return WithSize(std::realloc(Base(block), size + kPrefix), size);
}

void Release(void* block) {
  if (block != nullptr) std::free(Base(block));
}

libspectrum_error CaptureError(libspectrum_error error, const char* format, va_list ap) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, ap);
  std::string message = text;
  // "libspectrum_z80_read: not enough data in buffer": the reason without the function.
  if (const std::size_t colon = message.find(": ");
      colon != std::string::npos && message.compare(0, 12, "libspectrum_") == 0) {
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
    static libspectrum_mem_vtable_t sized = {&Allocate, &AllocateZeroed, &Reallocate, &Release};
    libspectrum_mem_set_vtable(&sized);
    libspectrum_init();
    libspectrum_error_function = &CaptureError;
  });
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
  std::size_t size = 0;
  std::memcpy(&size, Base(bytes), sizeof size);
  if (size < kPageSize) return {};
  return {bytes, kPageSize};
}

}  // namespace quintrell::spectrum
