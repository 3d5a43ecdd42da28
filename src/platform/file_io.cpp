// The Quintrell Editor — reading and safely replacing files.
#include "file_io.h"

#include <QFile>
#include <QSaveFile>

namespace quintrell {

FileResult ReadWholeFile(const QString& path, std::vector<std::uint8_t>& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {false, file.errorString()};
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return {false, file.errorString()};
  bytes.assign(data.begin(), data.end());
  return {true, {}};
}

FileResult WriteFileSafely(const QString& path, std::span<const std::uint8_t> bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return {false, reason};
  }
  if (!file.commit()) return {false, file.errorString()};
  return {true, {}};
}

}  // namespace quintrell
