// The Quintrell Editor — the table of the format library's functions.
#include <libspectrum.h>

#include "library_formats.h"

namespace quintrell::library {

std::string Version() {
  return libspectrum_version();
}

const FormatLibrary& Functions() {
  static const FormatLibrary functions{kFormatLibraryInterface, &ReadSnapshot, &WriteSnapshot,
                                       &TapeFileBytes, &Version};
  return functions;
}

}  // namespace quintrell::library
