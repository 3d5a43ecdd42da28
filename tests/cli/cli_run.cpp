// The Quintrell Editor — running the command-line tool in tests.
#include "cli_run.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include "cli.h"

namespace quintrell::cli::testing {

// Runs the tool for the tests in two ways and supplies the files they work on. RunTool calls
// RunCli inside the test process with streams that write into the CliRun it returns, while
// RunProgram starts the built executable and collects its exit code and bytes. Scratch gives each
// test its own temporary folder.
CliRun RunTool(const QStringList& args) {
  CliRun run;
  QTextStream out(&run.out);
  QTextStream err(&run.err);
  run.status = RunCli(args, out, err);
  out.flush();
  err.flush();
  return run;
}

CliRun RunTool(const QStringList& args, std::span<const std::uint8_t> input,
               bool outputIsTerminal) {
  QByteArray inputBytes(reinterpret_cast<const char*>(input.data()),
                        static_cast<qsizetype>(input.size()));
  // The buffer reads from inputBytes without owning it, so the array is declared first and
  // outlives it.
  QBuffer in(&inputBytes);
  CliRun run;
  QBuffer binaryOut(&run.rawOut);
  in.open(QIODevice::ReadOnly);
  binaryOut.open(QIODevice::WriteOnly);
  StandardStreams streams{&in, &binaryOut};
  streams.outIsTerminal = outputIsTerminal;
  QTextStream out(&run.out);
  QTextStream err(&run.err);
  run.status = RunCli(args, out, err, streams);
  out.flush();
  err.flush();
  return run;
}

// With the command "diff" the second line reads "Try 'quintrell diff --help'."; with none, "Try
// 'quintrell --help'.".
QString UsageErrorText(const QString& problem, const QString& command) {
  const QString where = command.isEmpty() ? QString() : command + ' ';
  return QStringLiteral("quintrell: %1\nTry 'quintrell %2--help'.\n").arg(problem, where);
}

ProcessRun RunProgram(const QStringList& args) {
  return RunProgram(args, QString());
}

ProcessRun RunProgram(const QStringList& args, const QString& input) {
  QProcess process;
  if (!input.isEmpty()) process.setStandardInputFile(input);
  process.start(QStringLiteral(QUINTRELL_PROGRAM), args);
  ProcessRun run;
  // A program that does not start, crashes or runs past 60 seconds leaves status at -1 and the
  // outputs empty.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    return run;
  }
  run.status = process.exitCode();
  run.rawOut = process.readAllStandardOutput();
  run.out = QString::fromUtf8(run.rawOut);
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

Scratch::Scratch() = default;

QString Scratch::path(const QString& name) const {
  return dir_.filePath(name);
}

QString Scratch::write(const QString& name, std::span<const std::uint8_t> bytes) const {
  const QString file = path(name);
  QFile f(file);
  if (f.open(QIODevice::WriteOnly)) {
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  }
  return file;
}

// Hidden entries and folders are listed too, so a leftover of an unfinished write shows up in a
// test that expects nothing written.
QStringList Scratch::files() const {
  return QDir(dir_.path())
      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

std::vector<std::uint8_t> ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  return {data.begin(), data.end()};
}

}  // namespace quintrell::cli::testing
