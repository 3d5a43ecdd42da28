// The Quintrell Editor — the format library loaded as a module.
#pragma once

#include <filesystem>

#include "format_dispatch.h"

namespace quintrell {

/// The module's place as the programs find it: QUINTRELL_FORMAT_MODULE, the path from the
/// program's own folder, where the installed tree and the build tree both keep it.
[[nodiscard]] std::filesystem::path FormatModulePath();

/// Loads the module at `path` and takes its table; a module that cannot be loaded, or one of
/// another build, gives the reason instead.
[[nodiscard]] FormatLibraryUse LoadFormatModule(const std::filesystem::path& path);

}  // namespace quintrell
