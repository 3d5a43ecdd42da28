// The Quintrell Editor — quintrell-formats.so, the format library as a module: the programs
// load it with dlopen when a file needs libspectrum, and take its table from this one symbol.
#include "library_formats.h"

extern "C" __attribute__((visibility("default"))) const quintrell::FormatLibrary*
quintrell_format_library() {
  return &quintrell::library::Functions();
}
