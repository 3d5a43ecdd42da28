// The Quintrell Editor — the format library, reached when a file first needs it.
#pragma once

#include <string>

namespace quintrell {

struct FormatLibrary;

/// The format library, or why it cannot be had (one sentence, Windows-1252).
struct FormatLibraryUse {
  const FormatLibrary* functions = nullptr;
  std::string reason;
};

/// The format library: the programs load the module on the first call (format_loader.cpp),
/// the tests and the fuzz targets have it linked in (format_linked.cpp). A program links one
/// of the two.
[[nodiscard]] const FormatLibraryUse& UseFormatLibrary();

}  // namespace quintrell
