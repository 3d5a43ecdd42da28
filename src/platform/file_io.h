// The Quintrell Editor — reading and safely replacing files.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quintrell {

/// More than any file the editor opens needs to be read of it.
inline constexpr std::size_t kReadLimit = 1 << 20;

struct FileResult {
  bool ok = false;
  QString error;  // the system's reason, when !ok
};

/// Reads a file (without locking it against other programs), at most `limit` bytes of it, so
/// that a device or a huge file never fills the memory. An empty path is refused.
[[nodiscard]] FileResult ReadWholeFile(const QString& path, std::vector<std::uint8_t>& bytes,
                                       std::size_t limit = kReadLimit);

/// Writes through a temporary file in the same folder that replaces `path` only once it is
/// complete: a failure (missing folder, full disk, a folder of that name) leaves any old file as
/// it was.
[[nodiscard]] FileResult WriteFileSafely(const QString& path, std::span<const std::uint8_t> bytes);

/// One file of a group written together.
struct PendingWrite {
  QString path;
  std::span<const std::uint8_t> bytes;
};

/// Writes several files as one step: every file is first written whole to its temporary file
/// and flushed, and only when all of them are complete are they moved into place, in order. A
/// failure while writing (a missing folder, a full disk) replaces none of them. `failedPath`
/// names the file that failed.
struct GroupResult {
  bool ok = false;
  QString failedPath;
  QString error;
  int replaced = 0;  // how many files were moved into place before a failure
};
[[nodiscard]] GroupResult WriteFilesSafely(std::span<const PendingWrite> files);

}  // namespace quintrell
