// The Quintrell Editor — the data tape as a file of the kind its name asks for.
#include "tape_format.h"

#include "format_library.h"
#include "library_formats.h"

namespace quintrell::library {

std::variant<std::vector<std::uint8_t>, FormatRefusal> TapeFileBytes(
    std::span<const std::uint8_t> tap, TapeFormat format) {
  if (format == TapeFormat::kTap) return std::vector<std::uint8_t>(tap.begin(), tap.end());
  spectrum::Use();
  spectrum::ClearError();
  // A .tap's blocks are read as the standard-speed data blocks they are and written again.
  spectrum::Tape tape(libspectrum_tape_alloc());
  libspectrum_byte* buffer = nullptr;
  std::size_t length = 0;
  if (libspectrum_tape_read(tape.get(), tap.data(), tap.size(), LIBSPECTRUM_ID_TAPE_TAP, nullptr) !=
          LIBSPECTRUM_ERROR_NONE ||
      libspectrum_tape_write(&buffer, &length, tape.get(), LIBSPECTRUM_ID_TAPE_TZX) !=
          LIBSPECTRUM_ERROR_NONE) {
    if (buffer != nullptr) libspectrum_free(buffer);
    const std::string reason = spectrum::LastError();
    return FormatRefusal{"The tape could not be written as a .tzx: " +
                         (reason.empty() ? std::string("the library refused it") : reason) + "."};
  }
  return spectrum::TakeBuffer(buffer, length);
}

}  // namespace quintrell::library
