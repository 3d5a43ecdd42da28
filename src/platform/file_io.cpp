// The Quintrell Editor — reading and safely replacing files.
#include "file_io.h"

#include <QFile>
#include <QSaveFile>
#include <memory>

namespace quintrell {

FileResult ReadWholeFile(const QString& path, std::vector<std::uint8_t>& bytes, std::size_t limit) {
  if (path.isEmpty()) return {false, QStringLiteral("No file name specified")};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {false, file.errorString()};
  const QByteArray data = file.read(static_cast<qint64>(limit));
  if (file.error() != QFileDevice::NoError) return {false, file.errorString()};
  bytes.assign(data.begin(), data.end());
  return {true, {}};
}

FileResult WriteFileSafely(const QString& path, std::span<const std::uint8_t> bytes) {
  const PendingWrite file{path, bytes};
  const GroupResult result = WriteFilesSafely(std::span(&file, 1));
  return {result.ok, result.error};
}

GroupResult WriteFilesSafely(std::span<const PendingWrite> files) {
  std::vector<std::unique_ptr<QSaveFile>> saves;
  auto fail = [&saves](const QString& path, const QString& reason, int replaced) {
    for (auto& save : saves) save->cancelWriting();
    return GroupResult{false, path, reason, replaced};
  };
  for (const PendingWrite& file : files) {
    auto& save = saves.emplace_back(std::make_unique<QSaveFile>(file.path));
    const auto size = static_cast<qint64>(file.bytes.size());
    if (!save->open(QIODevice::WriteOnly) ||
        save->write(reinterpret_cast<const char*>(file.bytes.data()), size) != size ||
        !save->flush()) {
      return fail(file.path, save->errorString(), 0);
    }
  }
  for (std::size_t i = 0; i < saves.size(); ++i) {
    if (!saves[i]->commit()) {
      const QString reason = saves[i]->errorString();
      saves.erase(saves.begin(), saves.begin() + static_cast<std::ptrdiff_t>(i + 1));
      return fail(files[i].path, reason, static_cast<int>(i));
    }
  }
  return {true, {}, {}, static_cast<int>(files.size())};
}

}  // namespace quintrell
