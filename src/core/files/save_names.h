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

/// The kinds of snapshot file the editor reads and writes.
enum class SnapshotFormat { kSna, kZ80, kSzx };

/// Where a snapshot chosen as `chosenPath` is saved and in which format.
struct SnapshotTarget {
  SaveName name;
  SnapshotFormat format = SnapshotFormat::kSna;
};

/// A name ending ".z80" or ".szx" (in any case) is used as it is and written in that format
/// (a file name that is the extension alone is unusable); every other name follows
/// SnapshotSaveName and is a .sna.
[[nodiscard]] SnapshotTarget SnapshotSaveTarget(std::string_view chosenPath);

/// The kinds of tape file the data tape export writes.
enum class TapeFormat { kTap, kTzx };

struct TapeTarget {
  SaveName name;
  TapeFormat format = TapeFormat::kTap;
};

/// A name ending ".tzx" (in any case) is used as it is and written as a .tzx (a file name that
/// is the extension alone is unusable); every other name follows TapeSaveName and is a .tap.
[[nodiscard]] TapeTarget TapeSaveTarget(std::string_view chosenPath);

}  // namespace quintrell
