// The Quintrell Editor — running the built programs, and the conditions the tests set up.
#include "program_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace quintrell::system_testing {

// Starts the programs under test, collects how they ended, and sets up conditions that make their
// reads or writes fail or block. The file-size limit and the SIGXFSZ disposition belong to the
// whole process: RunProgram and FileSizeLimit change them, a child inherits them at its start, and
// both put back what they found. Overlapping uses must therefore end in reverse order.
ProgramRun RunProgram(const QString& program, const QStringList& args,
                      std::optional<rlim_t> fileSizeLimit, int timeoutMilliseconds) {
  // A disposition of "ignore" would pass to the program and hide whether it ignores the
  // signal itself.
  const auto handler = std::signal(SIGXFSZ, SIG_DFL);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  if (fileSizeLimit) {
    // Only the soft limit is lowered. The hard limit stays, so the old soft limit can be restored
    // without privileges.
    rlimit lowered = saved;
    lowered.rlim_cur = *fileSizeLimit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  QProcess process;
  process.start(program, args);
  const bool started = process.waitForStarted();
  // The child has its own copy of the limit and disposition by now, so restoring them here doesn't
  // affect it.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, handler);

  ProgramRun run;
  if (!started) return run;
  run.finished = process.waitForFinished(timeoutMilliseconds);
  if (!run.finished) {
    process.kill();
    process.waitForFinished();
  }
  // A program killed for running out of time counts as crashed too, so check finished first; after
  // a crash the exit code means nothing.
  run.crashed = process.exitStatus() == QProcess::CrashExit;
  run.status = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

ProgramRun RunWithBrokenOutput(const QString& program, const QStringList& args,
                               BrokenOutput output) {
  QProcess process;
  std::array<int, 2> pipe{-1, -1};
  if (output == BrokenOutput::kFullDevice) {
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
  } else {
    // O_CLOEXEC keeps the child from holding the original pipe ends after exec; the copy made by
    // dup2 lacks the flag and survives as standard output.
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) return {};
    ::close(pipe[0]);
    // Runs in the child between fork and exec, so it may only make async-signal-safe calls.
    process.setChildProcessModifier([writer = pipe[1]] {
      ::dup2(writer, STDOUT_FILENO);
      std::signal(SIGPIPE, SIG_DFL);
    });
  }
  process.start(program, args);
  const bool started = process.waitForStarted();
  if (pipe[1] >= 0) ::close(pipe[1]);
  ProgramRun run;
  if (!started) return run;
  run.finished = process.waitForFinished(20000);
  if (!run.finished) {
    process.kill();
    process.waitForFinished();
  }
  run.crashed = process.exitStatus() == QProcess::CrashExit;
  run.status = process.exitCode();
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &saved_);
  // With the signal ignored, a write past the limit fails with an error instead of ending the
  // process. It comes before the lowering, and the destructor undoes the two in reverse.
  savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit lowered = saved_;
  lowered.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, savedHandler_);
}

struct PipeWithoutWriter::Releaser {
  std::atomic<bool> done{false};
  std::thread thread;
};

PipeWithoutWriter::PipeWithoutWriter(const QString& path, int releaseSeconds) : path_(path) {
  const QByteArray name = QFile::encodeName(path);
  made_ = ::mkfifo(name.constData(), 0600) == 0;
  if (!made_) return;
  releaser_ = std::make_unique<Releaser>();
  // The name is captured by value because the thread outlives this constructor; the Releaser lives
  // until the destructor has joined the thread.
  releaser_->thread = std::thread([name, releaseSeconds, releaser = releaser_.get()] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(releaseSeconds);
    while (!releaser->done && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (releaser->done) return;
    // Opening the other end lets a waiting reader through; it then reads an empty file.
    const int handle = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
    // With no reader waiting, the non-blocking open fails at once and there is nothing to close.
    if (handle >= 0) ::close(handle);
  });
}

PipeWithoutWriter::~PipeWithoutWriter() {
  if (releaser_) {
    // Must be set before the join, which then waits about one 20 ms sleep instead of the full
    // release time.
    releaser_->done = true;
    releaser_->thread.join();
  }
  // If mkfifo failed, whatever is at the path isn't ours and stays.
  if (made_) QFile::remove(path_);
}

bool WriteBytes(const QString& path, std::span<const std::uint8_t> bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const auto size = static_cast<qint64>(bytes.size());
  return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

}  // namespace quintrell::system_testing
