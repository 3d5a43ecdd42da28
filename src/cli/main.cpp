// The Quintrell Editor — quintrell, the command-line tool.
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "cli.h"

int main(int argc, char* argv[]) {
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
  return status;
}
