// The Quintrell Editor — where the tool's text goes: the program's standard output and error
// streams, or the Qt text streams of a caller that runs the tool in-process.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <QTextStream>
#include <optional>
#include <string>
#include <string_view>

namespace quintrell::cli {

/// A stream of text in UTF-8. What is written is held until flush() (or until enough is held to
/// be worth a write), as a text stream holds it, so that the lines of the output and the error
/// streams keep their order where both go to one place.
class TextOutput {
 public:
  TextOutput() = default;
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  virtual ~TextOutput() = default;

  TextOutput& operator<<(QStringView text) {
    writeText(text);
    return *this;
  }
  TextOutput& operator<<(const QString& text) { return *this << QStringView(text); }
  TextOutput& operator<<(QLatin1StringView text) { return *this << QString(text); }
  TextOutput& operator<<(const char* utf8) {
    writeUtf8(utf8);
    return *this;
  }
  TextOutput& operator<<(char utf8) {
    writeUtf8(std::string_view(&utf8, 1));
    return *this;
  }

  /// Text that is UTF-8 already, written as it is.
  virtual void writeUtf8(std::string_view utf8) = 0;
  virtual void writeText(QStringView text) = 0;
  /// Passes on what is held.
  virtual void flush() = 0;
  /// Passes on what is held all the way to the file: nullopt, or the reason it failed.
  [[nodiscard]] virtual std::optional<QString> flushToFile() = 0;
  /// True once a write has failed (a full disk, a closed pipe).
  [[nodiscard]] virtual bool failed() const = 0;
};

/// The program's own stream: a file descriptor written with the system's calls.
class DescriptorOutput final : public TextOutput {
 public:
  explicit DescriptorOutput(int descriptor) : descriptor_(descriptor) {}
  ~DescriptorOutput() override { flush(); }

  void writeUtf8(std::string_view utf8) override;
  void writeText(QStringView text) override;
  void flush() override;
  [[nodiscard]] std::optional<QString> flushToFile() override;
  [[nodiscard]] bool failed() const override { return error_ != 0; }

 private:
  // Writes all of `utf8` to the descriptor, unless a write has failed.
  void write(std::string_view utf8);

  int descriptor_;
  std::string held_;
  int error_ = 0;  // the system's error number of the first failed write
};

/// A Qt text stream, as the tests and other in-process callers give it.
class TextStreamOutput final : public TextOutput {
 public:
  explicit TextStreamOutput(QTextStream& stream) : stream_(stream) {}

  void writeUtf8(std::string_view utf8) override;
  void writeText(QStringView text) override { stream_ << text; }
  void flush() override { stream_.flush(); }
  [[nodiscard]] std::optional<QString> flushToFile() override;
  [[nodiscard]] bool failed() const override { return stream_.status() != QTextStream::Ok; }

 private:
  QTextStream& stream_;
  QStringDecoder decoder_{QStringDecoder::Utf8};
};

}  // namespace quintrell::cli
