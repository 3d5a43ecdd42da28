// The Quintrell Editor — quintrell, the command-line tool.
//
// The tool runs without a QCoreApplication: no command needs an event loop, and setting one
// up (its event dispatcher, the application's settings) is a sixth of the tool's start-up.
// What it did that the tool relies on is done here: the C library takes the user's language
// and character set (the system's reasons for a failed file come in the user's language; no
// other category of the C locale is used), and the arguments are decoded from the local 8-bit
// encoding. QLocale reads the user's locale from the environment by itself.
//
// The standard streams are written and read with the system's calls: Qt's text streams and
// files over them (objects, buffers, converters, a locale each) would be a good part of what
// a check or a dump costs beyond loading QtCore.
#include <unistd.h>

#include <QStringList>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "cli.h"
#include "file_io.h"

namespace {

// The locale that setlocale(category, "") would take from the environment.
std::string_view EnvironmentLocale(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

// True when the environment names only the C library's own locale for the system's reasons:
// they stay untranslated and in plain ASCII, so taking the locale (reading its files and the
// list of aliases, an eighth of a check's time) would change nothing.
bool EnvironmentKeepsTheCLocale() {
  const char* language = std::getenv("LANGUAGE");
  if (language != nullptr && *language != '\0') return false;
  const auto plain = [](std::string_view name) {
    return name == "C" || name == "POSIX" || name == "C.UTF-8" || name == "C.utf8";
  };
  return plain(EnvironmentLocale("LC_CTYPE")) && plain(EnvironmentLocale("LC_MESSAGES"));
}

// Ends the program without the libraries' clean-up once everything is written: the system takes
// back the memory and the descriptors, and the destructors and finalisers of QtCore, ICU and
// the rest would only page in their code to tidy memory that is about to go (half a megabyte
// of a dump's peak, and time). A build with the address sanitizer ends the usual way, so that
// its leak check, which runs at exit, still sees everything.
#if defined(__SANITIZE_ADDRESS__)
#define QUINTRELL_ORDINARY_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define QUINTRELL_ORDINARY_EXIT 1
#endif
#endif

int End(int status) {
#ifndef QUINTRELL_ORDINARY_EXIT
  std::fflush(nullptr);  // what the C library's streams still hold (a library's own messages)
  ::_exit(status);
#else
  return status;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
  quintrell::IgnoreFileSizeSignal();
  if (!EnvironmentKeepsTheCLocale()) {
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
  }
  quintrell::cli::DescriptorOutput out(STDOUT_FILENO);
  quintrell::cli::DescriptorOutput err(STDERR_FILENO);
  QStringList args;
  args.reserve(argc > 1 ? argc - 1 : 0);
  for (int i = 1; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
  // "-" as a file: the same standard streams, as bytes.
  quintrell::cli::StandardStreams streams;
  streams.inDescriptor = STDIN_FILENO;
  streams.outDescriptor = STDOUT_FILENO;
  streams.outIsTerminal = ::isatty(STDOUT_FILENO) != 0;
  const int status = quintrell::cli::RunCli(args, out, err, streams);
  out.flush();
  err.flush();
  // Output that could not be written (a full disk, a closed pipe) is a failure, never success.
  if (status == quintrell::cli::kSuccess &&
      (out.failed() || std::fflush(stdout) != 0 || std::ferror(stdout))) {
    std::fputs("quintrell: the output could not be written\n", stderr);
    return End(quintrell::cli::kRefused);
  }
  return End(status);
}
