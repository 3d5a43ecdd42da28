// The Quintrell Editor — running the built programs, and the conditions the tests set up.
#pragma once

#include <sys/resource.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace quintrell::system_testing {

/// How a run of a program ended.
struct ProgramRun {
  bool finished = false;  // false: still running when the time was up (then killed)
  bool crashed = false;   // ended by a signal
  int status = -1;
  QString out;
  QString err;
};

/// Runs `program` with the signals' default dispositions and, when given, the file-size limit
/// lowered to `fileSizeLimit` bytes for the program alone.
[[nodiscard]] ProgramRun RunProgram(const QString& program, const QStringList& args,
                                    std::optional<rlim_t> fileSizeLimit = std::nullopt,
                                    int timeoutMilliseconds = 20000);

/// Where a program's standard output goes when it cannot be written.
enum class BrokenOutput {
  kFullDevice,  // /dev/full: every write fails with "No space left on device"
  kClosedPipe,  // a pipe whose reader has gone, with the pipe's signal at its default
};

/// Runs `program` with its standard output broken as `output` says; `out` stays empty.
[[nodiscard]] ProgramRun RunWithBrokenOutput(const QString& program, const QStringList& args,
                                             BrokenOutput output);

/// Lowers the file-size limit of this process for as long as it lives, with the limit's signal
/// ignored as the programs ignore it; everything is restored afterwards.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*savedHandler_)(int) = nullptr;
};

/// A named pipe with no writer at `path`. While the object lives, a reader that the pipe keeps
/// waiting is set free after `release` seconds, so that a test of a program that blocks fails
/// instead of hanging.
class PipeWithoutWriter {
 public:
  PipeWithoutWriter(const QString& path, int releaseSeconds = 8);
  ~PipeWithoutWriter();
  PipeWithoutWriter(const PipeWithoutWriter&) = delete;
  PipeWithoutWriter& operator=(const PipeWithoutWriter&) = delete;

  [[nodiscard]] bool made() const { return made_; }

 private:
  QString path_;
  bool made_ = false;
  struct Releaser;
  std::unique_ptr<Releaser> releaser_;
};

/// Writes `bytes` to `path`; false when it could not.
bool WriteBytes(const QString& path, std::span<const std::uint8_t> bytes);

}  // namespace quintrell::system_testing
