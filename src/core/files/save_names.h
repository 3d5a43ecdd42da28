// The Quintrell Editor — the names a snapshot or a tape is saved under.
#pragma once

#include <string>
#include <string_view>

namespace quintrell {

/// The outcome of a name rule for a path chosen in a save dialog. Paths are UTF-8 with "/"
/// between folders, as the front ends' file dialogs give them.
struct SaveName {
  enum class Kind {
    kUse,       // write to `path`
    kIgnore,    // end the command silently (a snapshot name with another extension)
    kUnusable,  // show "Could not overwrite your file." and end
  };
  Kind kind = Kind::kIgnore;
  std::string path;
};

/// Only ".sna" and ".SNA" pass (case-sensitive; the extension is the text from the last dot of
/// the last path component); the component is then cut before its first dot and ".sna" appended.
/// A file name that ends up as ".sna" alone is unusable.
[[nodiscard]] SaveName SnapshotSaveName(std::string_view chosenPath);

/// The last path component is cut before its first dot, if it has one, and ".tap" appended.
/// A file name that ends up as ".tap" alone is unusable.
[[nodiscard]] SaveName TapeSaveName(std::string_view chosenPath);

}  // namespace quintrell
