// The Quintrell Editor — libspectrum's objects, owned, and its errors, captured.
#include "spectrum_library.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace quintrell::spectrum {
namespace {

thread_local std::string lastError;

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
  return {bytes, kPageSize};
}

}  // namespace quintrell::spectrum
