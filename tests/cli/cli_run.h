// The Quintrell Editor — running the command-line tool in tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

/// Lets test failures print a QString as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace quintrell::cli::testing {

/// What one command printed and returned.
struct CliRun {
  int status = -1;
  QString out;
  QString err;
  QByteArray rawOut;  // what was written as bytes to the standard output ("-" as OUT)
};

/// Runs the command in-process through RunCli.
[[nodiscard]] CliRun RunTool(const QStringList& args);
/// The same with `input` as the standard input, and an output that is a terminal when
/// `outputIsTerminal`.
[[nodiscard]] CliRun RunTool(const QStringList& args, std::span<const std::uint8_t> input,
                             bool outputIsTerminal = false);

/// The two lines of a usage error: what is wrong, and where `command`'s help is.
[[nodiscard]] QString UsageErrorText(const QString& problem, const QString& command = {});

/// Runs the built `quintrell` executable; `out` and `err` are its bytes decoded as UTF-8, and
/// `rawOut` its standard output as bytes.
struct ProcessRun {
  int status = -1;
  QByteArray rawOut;
  QString out;
  QString err;
};
[[nodiscard]] ProcessRun RunProgram(const QStringList& args);
/// The same with the file `input` as its standard input.
[[nodiscard]] ProcessRun RunProgram(const QStringList& args, const QString& input);

/// A scratch folder for one test.
class Scratch {
 public:
  Scratch();
  /// The absolute path of `name` inside the folder.
  [[nodiscard]] QString path(const QString& name) const;
  /// Writes `bytes` to `name` and returns its path.
  QString write(const QString& name, std::span<const std::uint8_t> bytes) const;
  /// The names of the files in the folder, sorted.
  [[nodiscard]] QStringList files() const;

 private:
  QTemporaryDir dir_;
};

/// The bytes of a file; empty when it cannot be read.
[[nodiscard]] std::vector<std::uint8_t> ReadBytes(const QString& path);

}  // namespace quintrell::cli::testing
