// The Quintrell Editor — where the tool's text goes.
#include "text_output.h"

#include <QFileDevice>

#include "file_io.h"

namespace quintrell::cli {
namespace {

// As much as is held before it is written: the size a text stream holds.
constexpr std::size_t kHeldBytes = 16 * 1024;

}  // namespace

void DescriptorOutput::writeUtf8(std::string_view utf8) {
  if (held_.size() + utf8.size() > kHeldBytes) {
    flush();
    if (utf8.size() >= kHeldBytes) {
      // A large piece (a dump's part of its document) goes on at once rather than through the
      // hold, which would only copy it.
      write(utf8);
      return;
    }
  }
  held_ += utf8;
}

void DescriptorOutput::writeText(QStringView text) {
  const QByteArray utf8 = text.toUtf8();
  writeUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void DescriptorOutput::flush() {
  write(held_);
  held_.clear();
}

void DescriptorOutput::write(std::string_view utf8) {
  // After a failure nothing more is written: what follows would be a cut-off output's tail.
  if (error_ == 0) error_ = WriteToDescriptor(descriptor_, utf8);
}

std::optional<QString> DescriptorOutput::flushToFile() {
  flush();
  if (error_ != 0) return SystemReason(error_);
  return std::nullopt;
}

void TextStreamOutput::writeUtf8(std::string_view utf8) {
  // Straight to the stream's file when the stream writes UTF-8 to one, else through the stream.
  QIODevice* device = stream_.device();
  if (device != nullptr && stream_.encoding() == QStringConverter::Utf8) {
    stream_.flush();
    const auto size = static_cast<qint64>(utf8.size());
    if (device->write(utf8.data(), size) != size) stream_.setStatus(QTextStream::WriteFailed);
    return;
  }
  stream_ << decoder_.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::optional<QString> TextStreamOutput::flushToFile() {
  stream_.flush();
  auto* file = qobject_cast<QFileDevice*>(stream_.device());
  const bool flushed = stream_.status() == QTextStream::Ok && (file == nullptr || file->flush());
  if (flushed) return std::nullopt;
  if (file != nullptr && file->error() != QFileDevice::NoError) return file->errorString();
  return QStringLiteral("the output stream failed");
}

}  // namespace quintrell::cli
