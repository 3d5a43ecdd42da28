// The Quintrell Editor — the version of the library that reads and writes emulators' files.
#pragma once

#include <string>

namespace quintrell {

/// The version of libspectrum the program runs with ("1.5.0"), as the library reports it.
[[nodiscard]] std::string FormatLibraryVersion();

}  // namespace quintrell
