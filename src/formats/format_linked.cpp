// The Quintrell Editor — the format library linked in (the tests, the fuzz targets).
#include "format_dispatch.h"
#include "library_formats.h"

namespace quintrell {

const FormatLibraryUse& UseFormatLibrary() {
  static const FormatLibraryUse use{&library::Functions(), {}};
  return use;
}

}  // namespace quintrell
