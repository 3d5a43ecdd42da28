// The Quintrell Editor — quintrell, the command-line tool.
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "cli.h"
#include "file_io.h"

int main(int argc, char* argv[]) {
  quintrell::IgnoreFileSizeSignal();
  const QCoreApplication application(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  out.setEncoding(QStringConverter::Utf8);
  err.setEncoding(QStringConverter::Utf8);
  QStringList args = QCoreApplication::arguments();
  if (!args.isEmpty()) args.removeFirst();
  const int status = quintrell::cli::RunCli(args, out, err);
  out.flush();
  err.flush();
  // Output that could not be written (a full disk, a closed pipe) is a failure, never success.
  if (status == quintrell::cli::kSuccess &&
      (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout))) {
    std::fputs("quintrell: the output could not be written\n", stderr);
    return quintrell::cli::kRefused;
  }
  return status;
}
