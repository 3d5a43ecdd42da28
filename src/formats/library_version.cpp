// The Quintrell Editor — the version of the library that reads and writes emulators' files.
#include "library_version.h"

#include "format_library.h"
#include "library_formats.h"

namespace quintrell::library {

std::string FormatLibraryVersion() {
  spectrum::Use();
  const char* version = libspectrum_version();
  return version != nullptr ? std::string(version) : std::string();
}

}  // namespace quintrell::library
