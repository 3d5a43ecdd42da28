// The Quintrell Editor — reading and safely replacing files.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace quintrell {

/// The most a file the editor opens may hold: more than any snapshot (an uncompressed .szx of
/// the machine of most memory, 1 MiB of pages, with its ROMs). A longer file, or a longer
/// standard input, is refused with TooLongText() rather than read on.
inline constexpr std::size_t kReadLimit = std::size_t{4} << 20;

/// Why a file longer than kReadLimit is not read (ReadLimitedFile), one sentence for a file
/// and for "-".
[[nodiscard]] QString TooLongText();

/// The system's reason for the error number `error` ("No such file or directory"), in the
/// language of the C library's messages.
[[nodiscard]] QString SystemReason(int error);

/// Writes all of `bytes` to an open descriptor, again after an interrupted or short write:
/// 0, or the system's error number of the write that failed.
[[nodiscard]] int WriteToDescriptor(int descriptor, std::span<const char> bytes);

/// Where writing a file failed: the file could not be created (or put in place), or it was
/// created and writing its bytes failed.
enum class WriteStage { kCreate, kWrite };

struct FileResult {
  bool ok = false;
  QString error;                           // the system's reason, when !ok
  WriteStage stage = WriteStage::kCreate;  // for a failed write
};

/// Reads a regular file (without locking it against other programs), at most `limit` bytes of
/// it, so that a huge file never fills the memory. An empty path is refused, and so is anything
/// that is not a regular file (a folder, a named pipe, a device, a socket), with a sentence
/// saying what it is: a pipe with no writer would otherwise keep the program waiting for ever.
/// The file is opened so that the open cannot wait either, should a pipe take its place after
/// the check.
[[nodiscard]] FileResult ReadWholeFile(const QString& path, std::vector<std::uint8_t>& bytes,
                                       std::size_t limit = kReadLimit);

/// Reads a whole file as ReadWholeFile does, refusing one of more than `limit` bytes with
/// TooLongText() (its bytes not kept) instead of cutting it.
[[nodiscard]] FileResult ReadLimitedFile(const QString& path, std::vector<std::uint8_t>& bytes,
                                         std::size_t limit = kReadLimit);

/// Writes through a temporary file in the same folder that replaces `path` only once it is
/// complete: a failure (missing folder, full disk, a folder of that name) leaves any old file as
/// it was. A write that stops part-way reports the system's reason ("No space left on device",
/// "File too large"). A path that is a loop of symbolic links is refused as reading refuses it
/// ("Too many levels of symbolic links"), and nothing is written.
[[nodiscard]] FileResult WriteFileSafely(const QString& path, std::span<const std::uint8_t> bytes);

/// One file of a group written together.
struct PendingWrite {
  QString path;
  std::span<const std::uint8_t> bytes;
};

/// The outcome of a group. `failedPath` names the file that failed; `replaced` is how many
/// files are left replaced after a failure (0 unless an old file could not be put back);
/// `stopped` is set when the group's WhenComplete stopped it (no file failed).
struct GroupResult {
  bool ok = false;
  QString failedPath;
  QString error;
  int replaced = 0;
  WriteStage stage = WriteStage::kCreate;
  bool stopped = false;
};

/// Called with a file's index just before it is moved into place.
using BeforeReplace = std::function<void(std::size_t index)>;
/// Called once when every file of a group is complete, before the first is moved into place:
/// false stops the group there, and no file is replaced.
using WhenComplete = std::function<bool()>;

/// Writes several files as one step: every file is first written whole to its temporary file
/// and flushed, and only when all of them are complete are they moved into place, in order.
/// A failure while writing (a missing folder, a full disk) replaces none of them. An old file
/// is kept beside its successor until every file is in place, so that a failure to move a later
/// file puts the earlier ones' old files back (and removes the earlier files that had none):
/// the group is written whole or not at all. `whenComplete` lets the caller do what must
/// succeed before any file is replaced; `beforeReplace` lets tests make a move fail.
[[nodiscard]] GroupResult WriteFilesSafely(std::span<const PendingWrite> files,
                                           const BeforeReplace& beforeReplace = {},
                                           const WhenComplete& whenComplete = {});

/// Makes a write beyond the file-size limit fail with "File too large" instead of ending the
/// program (the signal's default): both programs call it at start, so that a save under the
/// limit is reported and no unsaved edit is lost with the process.
void IgnoreFileSizeSignal();

}  // namespace quintrell
