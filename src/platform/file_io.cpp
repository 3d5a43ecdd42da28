// The Quintrell Editor — reading and safely replacing files.
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <system_error>

namespace quintrell {

QString SystemReason(int error) {
  return QString::fromStdString(std::system_category().message(error));
}

int WriteToDescriptor(int descriptor, std::span<const char> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

namespace {

// Why a file of this type is not read, or nullopt for a regular file.
std::optional<QString> NotARegularFile(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  const char* what = S_ISDIR(mode)                    ? "a folder"
                     : S_ISFIFO(mode)                 ? "a named pipe"
                     : S_ISSOCK(mode)                 ? "a socket"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                      : "not a file";
  return QStringLiteral("It is %1, not a regular file, so it is not read.")
      .arg(QLatin1String(what));
}

// Writes every byte, or reports the reason the system gives for the first one it refused: a
// write that stops part-way returns a short count and records no error, so the rest is written
// again until the system says why.
bool WriteAll(QFileDevice& file, std::span<const std::uint8_t> bytes) {
  const char* data = reinterpret_cast<const char*>(bytes.data());
  auto left = static_cast<qint64>(bytes.size());
  while (left > 0) {
    const qint64 written = file.write(data, left);
    if (written <= 0) return false;
    data += written;
    left -= written;
  }
  return true;
}

// The reason a save to `path` is refused before anything is written: a loop of symbolic links
// resolves to no file, and the save would otherwise put a regular file in place of the link.
std::optional<QString> LinkLoop(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) == 0 || errno != ELOOP) {
    return std::nullopt;
  }
  return SystemReason(ELOOP);
}

// The file a save to `path` replaces: through a symbolic link, its target, as QSaveFile does.
QString FinalPath(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

// An old file kept beside its successor until the whole group is in place.
class KeptFile {
 public:
  explicit KeptFile(const QString& path) : path_(FinalPath(path)) {}
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;
  ~KeptFile() {
    if (!kept_.isEmpty()) QFile::remove(kept_);
  }

  // Links (or, where links are not possible, copies) an existing regular file to a name of its
  // own in the same folder. False when an old file exists and cannot be kept.
  bool keep() {
    if (!QFileInfo(path_).isFile()) return true;  // no old file, or nothing a file can replace
    const QByteArray from = QFile::encodeName(path_);
    for (int attempt = 0; attempt < 100; ++attempt) {
      const QString name = QStringLiteral("%1.%2.old").arg(path_).arg(attempt);
      if (QFileInfo::exists(name)) continue;
      if (::link(from.constData(), QFile::encodeName(name).constData()) != 0 &&
          !QFile::copy(path_, name)) {
        return false;
      }
      kept_ = name;
      return true;
    }
    return false;
  }

  // After a later file failed: the old file goes back, or the new one goes when there was none.
  // When the old file cannot go back it stays where it was kept, and the reason says where.
  bool putBack(QString& reason) {
    if (kept_.isEmpty()) return QFile::remove(path_) || !QFileInfo::exists(path_);
    if (::rename(QFile::encodeName(kept_).constData(), QFile::encodeName(path_).constData()) != 0) {
      reason += QStringLiteral(" The old file of \"%1\" is kept as \"%2\".").arg(path_, kept_);
    }
    kept_.clear();
    return reason.isEmpty();
  }

 private:
  QString path_;
  QString kept_;
};

// A file read with the system's own calls (a QFile would only wrap them, at a cost in the
// command-line tool's start), closed when its reading ends.
struct ClosedOnReturn {
  explicit ClosedOnReturn(int file) : handle(file) {}
  ClosedOnReturn(const ClosedOnReturn&) = delete;
  ClosedOnReturn& operator=(const ClosedOnReturn&) = delete;
  ~ClosedOnReturn() { ::close(handle); }
  int handle;
};

}  // namespace

FileResult ReadWholeFile(const QString& path, std::vector<std::uint8_t>& bytes, std::size_t limit) {
  if (path.isEmpty()) return {false, QStringLiteral("No file name specified")};
  const QByteArray name = QFile::encodeName(path);
  struct stat info {};
  if (::stat(name.constData(), &info) != 0) return {false, SystemReason(errno)};
  if (const auto refusal = NotARegularFile(info.st_mode)) return {false, *refusal};
  const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) return {false, SystemReason(errno)};
  const ClosedOnReturn closer{handle};
  if (::fstat(handle, &info) != 0) return {false, SystemReason(errno)};
  if (const auto refusal = NotARegularFile(info.st_mode)) return {false, *refusal};
  ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
  // Straight into `bytes`, sized by what the file holds now (one byte more shows the end), so
  // that no megabyte is set aside for the limit; a file that grows meanwhile is read on, up to
  // the limit.
  const auto size = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
  bytes.resize(std::min(size + 1, limit));
  std::size_t filled = 0;
  while (filled < limit) {
    if (filled == bytes.size())
      bytes.resize(std::min(limit, std::max<std::size_t>(bytes.size() * 2, 4096)));
    const ssize_t got = ::read(handle, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {false, SystemReason(errno)};
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return {true, {}};
}

FileResult ReadLimitedFile(const QString& path, std::vector<std::uint8_t>& bytes,
                           std::size_t limit) {
  // One byte past the limit tells a file too long.
  FileResult read = ReadWholeFile(path, bytes, limit + 1);
  if (read.ok && bytes.size() > limit) {
    bytes.clear();
    return {false, TooLongText()};
  }
  return read;
}

QString TooLongText() {
  return QStringLiteral("It holds more than %1 MiB, more than any snapshot, so it is not read.")
      .arg(kReadLimit >> 20);
}

FileResult WriteFileSafely(const QString& path, std::span<const std::uint8_t> bytes) {
  const PendingWrite file{path, bytes};
  const GroupResult result = WriteFilesSafely(std::span(&file, 1));
  return {result.ok, result.error, result.stage};
}

GroupResult WriteFilesSafely(std::span<const PendingWrite> files,
                             const BeforeReplace& beforeReplace, const WhenComplete& whenComplete) {
  for (const PendingWrite& file : files) {
    if (const auto loop = LinkLoop(file.path)) {
      return {false, file.path, *loop, 0, WriteStage::kCreate};
    }
  }
  std::vector<std::unique_ptr<QSaveFile>> saves;
  for (const PendingWrite& file : files) {
    auto& save = saves.emplace_back(std::make_unique<QSaveFile>(file.path));
    if (!save->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      return {false, file.path, save->errorString(), 0, WriteStage::kCreate};
    }
    if (!WriteAll(*save, file.bytes) || !save->flush()) {
      return {false, file.path, save->errorString(), 0, WriteStage::kWrite};
    }
  }
  if (whenComplete && !whenComplete()) {
    GroupResult stopped;
    stopped.stopped = true;
    return stopped;
  }
  // The files already in place go back to what they were; a temporary file not committed is
  // removed with its QSaveFile.
  std::vector<std::unique_ptr<KeptFile>> placed;
  const auto undo = [&placed](GroupResult failed) {
    for (auto& file : placed) {
      QString lost;
      if (!file->putBack(lost)) {
        ++failed.replaced;
        failed.error += lost;
      }
    }
    return failed;
  };
  for (std::size_t i = 0; i < saves.size(); ++i) {
    const QString& path = files[i].path;
    auto old = std::make_unique<KeptFile>(path);
    // The last file's old file is never needed again: no later file can fail.
    if (i + 1 < saves.size() && !old->keep()) {
      return undo({false, path,
                   QStringLiteral("Its old file could not be kept until the other files are in "
                                  "place."),
                   0, WriteStage::kCreate});
    }
    if (beforeReplace) beforeReplace(i);
    if (!saves[i]->commit()) {
      const bool moving = saves[i]->error() == QFileDevice::RenameError;
      return undo({false, path, saves[i]->errorString(), 0,
                   moving ? WriteStage::kCreate : WriteStage::kWrite});
    }
    placed.push_back(std::move(old));
  }
  return {true, {}, {}, static_cast<int>(files.size()), WriteStage::kCreate};
}

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace quintrell
