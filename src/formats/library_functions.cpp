// The Quintrell Editor — the table of the format library's functions.
#include "library_formats.h"

namespace quintrell::library {

const FormatLibrary& Functions() {
  static const FormatLibrary functions{kFormatLibraryInterface, &ReadSnapshot, &WriteSnapshot,
                                       &TapeFileBytes, &FormatLibraryVersion};
  return functions;
}

}  // namespace quintrell::library
