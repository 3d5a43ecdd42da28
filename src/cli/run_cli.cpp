// The Quintrell Editor — the command line: parse, pick the command, run it.
//
// The tool's own small parser, in the manner of git's: a command word, its positional
// arguments, and a handful of options ("-h" and the long ones below). Any other argument that
// begins with "-" is a usage error, except "-" itself, which names the standard input or
// output; "--" ends the options: what follows it is positional as given, so a tape name such
// as "-CUP-" comes after it.
#include <QLocale>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cli.h"
#include "commands.h"
#include "help_texts.h"
#include "qt_locale.h"

namespace quintrell::cli {
namespace {

// Turns the argument list into one call of a command's function and an exit status. Parse sorts
// the arguments into positionals and options without stopping at an error, keeping only the first
// problem. RunCli then finds the command's row in kCommands, answers help and version requests,
// and checks the argument count and the options against that row. Only when all of that passes is
// the row's run function called, with a locale that is built on first use. The enum's values are
// single bits, so a row could combine them with |.
enum OptionSet : unsigned {
  kCommonOptions = 0,
  kSnapshotOption = 1,  // tape's --snapshot OUT
  kDiffOptions = 2,     // diff's --json and --exit-code
};

// One row drives everything known about a command here: lookup, overview line, argument check,
// permitted options, the function to run and its help page. Because RunCli checks the count first,
// a run function may read its first argumentCount arguments without testing that they exist.
struct Command {
  const char* word;
  const char* summary;      // its line of the overview
  qsizetype argumentCount;  // positional arguments after the word, at least
  qsizetype mostArguments;  // at most; -1 for any number
  unsigned options;
  int (*run)(const CommandLine&);
  QString (*help)();
};

// The overview lists the commands in this order. The size must be kept in step with the rows: too
// many do not compile, but too few leave a last entry whose pointers are null.
constexpr std::array<Command, 10> kCommands = {{
    {"check", "say whether the editor would load each snapshot", 1, -1, kCommonOptions, RunCheck,
     CheckHelp},
    {"diff", "print what differs between two snapshots, in the game's terms", 2, 2, kDiffOptions,
     RunDiff, DiffHelp},
    {"dump", "print the loaded game as one JSON object", 1, 1, kCommonOptions, RunDump, DumpHelp},
    {"edit", "apply the window's edits in order, then save the snapshot", 3, -1, kCommonOptions,
     RunEdit, EditHelp},
    {"export", "write the players and clubs as a CSV file for a spreadsheet", 2, 2, kCommonOptions,
     RunExport, ExportHelp},
    {"hint", "print the hover report of one cell of a rankings list", 4, 4, kCommonOptions, RunHint,
     HintHelp},
    {"import", "apply a CSV file's changes through the window's edits, then save", 3, 3,
     kCommonOptions, RunImport, ImportHelp},
    {"list", "print the rows of a rankings list or a league table", 2, 2, kCommonOptions, RunList,
     ListHelp},
    {"tape", "export the data tape, and the snapshot beside it if asked", 3, 3, kSnapshotOption,
     RunTape, TapeHelp},
    {"view", "print what the editing layout shows for one club", 2, 2, kCommonOptions, RunView,
     ViewHelp},
}};

// The match is exact and case-sensitive, and the result is null for an unknown word or for the
// empty word of a line without positionals. The pointer leads into the constant table, so it stays
// valid for the whole run.
const Command* FindCommand(const QString& word) {
  const auto command = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&word](const Command& c) { return word == c.word; });
  return command == kCommands.end() ? nullptr : &*command;
}

// The command line taken apart: the positional arguments (the command's word first) and the
// options, with the first thing wrong with it.
struct ParsedLine {
  QStringList positional;
  std::optional<QString> locale;
  std::optional<QString> snapshotOut;
  bool help = false;
  bool version = false;
  bool json = false;
  bool exitCode = false;
  QString problem;
};

ParsedLine Parse(const QStringList& args) {
  ParsedLine parsed;
  // Later problems are dropped, so the user is told of the leftmost one.
  const auto note = [&parsed](const QString& problem) {
    if (parsed.problem.isEmpty()) parsed.problem = problem;
  };
  // --locale NAME, --locale=NAME and the same for --snapshot.
  const auto valued = [&](qsizetype& i, const QString& option, std::optional<QString>& value) {
    const QString& argument = args[i];
    if (argument == option) {
      // The option is the last argument, so there is no value to take. The lambda still returns
      // true, since the argument has been dealt with and must not be tested again as an unknown
      // option.
      if (i + 1 == args.size()) {
        note(QStringLiteral("%1 needs a value").arg(option));
      } else {
        // Here i is the loop's own index, so the value is skipped as an argument. It is taken
        // whatever it looks like: "--locale --json" asks for a locale named "--json". A repeated
        // option overwrites the earlier value.
        value = args[++i];
      }
      return true;
    }
    if (argument.startsWith(option + '=')) {
      // For "--locale=en_GB" the option has 8 characters, so the value starts at 9: "en_GB".
      // "--locale=" gives a value that is set but empty, while "--locales" matches neither form
      // and ends up as an unknown option.
      value = argument.mid(option.size() + 1);
      return true;
    }
    return false;
  };
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& argument = args[i];
    if (argument == QLatin1String("--")) {
      // Everything after "--" is added unexamined, behind the positionals already found: "tape a
      // -- -CUP- b" gives tape, a, -CUP-, b.
      parsed.positional += args.mid(i + 1);
      break;
    }
    if (valued(i, QStringLiteral("--locale"), parsed.locale) ||
        valued(i, QStringLiteral("--snapshot"), parsed.snapshotOut)) {
      continue;
    }
    if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      parsed.help = true;
    } else if (argument == QLatin1String("--version")) {
      parsed.version = true;
    } else if (argument == QLatin1String("--json")) {
      parsed.json = true;
    } else if (argument == QLatin1String("--exit-code")) {
      parsed.exitCode = true;
    } else if (argument.startsWith(QLatin1String("--"))) {
      // This test must come before the one for a single "-", which would match these arguments too
      // and give advice meant for names such as "-CUP-".
      note(QStringLiteral("unknown option \"%1\"").arg(argument));
    } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
      note(QStringLiteral("unknown option \"%1\" (an argument that begins with \"-\" comes "
                          "after \"--\")")
               .arg(argument));
    } else {
      parsed.positional << argument;
    }
  }
  return parsed;
}

// QLocale turns a name it does not know into the C locale; such a name is refused rather than
// silently printing money without a currency.
std::optional<QLocale> LocaleNamed(const QString& name) {
  const QLocale locale(name);
  // "C" and "POSIX" are let through because for them the C locale is what was asked for, not a
  // fallback.
  if (locale.language() == QLocale::C && name != QLatin1String("C") &&
      name != QLatin1String("POSIX")) {
    return std::nullopt;
  }
  return locale;
}

// The user's locale, made when a command first formats money, a decimal or a date or compares
// names: check and dump need none of it, and a QLocale with its collator is part of the start.
class DeferredLocale final : public Locale {
 public:
  // Only the QLocale is kept here; the costlier QtLocale waits for made().
  explicit DeferredLocale(std::optional<QLocale> named) : named_(std::move(named)) {}
  [[nodiscard]] std::string money(double amount) const override { return made().money(amount); }
  [[nodiscard]] std::string decimalSeparator() const override { return made().decimalSeparator(); }
  [[nodiscard]] std::string shortDate() const override { return made().shortDate(); }
  [[nodiscard]] int compareText(std::string_view a, std::string_view b) const override {
    return made().compareText(a, b);
  }

 private:
  // The first call builds the QtLocale from the named locale, or from the default QLocale when no
  // --locale was given; later calls return the same object.
  const QtLocale& made() const {
    if (!made_) made_.emplace(named_ ? *named_ : QLocale());
    return *made_;
  }

  std::optional<QLocale> named_;
  // Mutable because the overrides that fill it on demand are const.
  mutable std::optional<QtLocale> made_;
};

int Print(TextOutput& out, const QString& text) {
  out << text;
  out.flush();
  return kSuccess;
}

// `help` and `help COMMAND`; `help help` is the overview.
int RunHelp(const QStringList& words, TextOutput& out, TextOutput& err) {
  // The words come without the leading "help", so `help help` arrives here as the single word
  // "help".
  if (words.isEmpty() || (words.size() == 1 && words.first() == QLatin1String("help"))) {
    return Print(out, UsageText());
  }
  const Command* command = FindCommand(words.first());
  if (command == nullptr) {
    // An unknown word is reported before a surplus one: "help foo dump" complains about foo.
    return UsageError(err, QStringLiteral("no help for \"%1\": it is not a command").arg(words[0]));
  }
  if (words.size() > 1) return UsageError(err, QStringLiteral("help takes one command"));
  return Print(out, command->help());
}

// One number is enough for a bounded command because its least and most counts are equal in the
// table: "view takes 2 argument(s), 1 given". An unbounded one reads "edit takes at least 3
// argument(s), 1 given".
QString ArgumentCount(const Command& command, qsizetype given) {
  QString wanted;
  if (command.mostArguments < 0) {
    wanted = QStringLiteral("at least %1").arg(command.argumentCount);
  } else {
    wanted = QString::number(command.argumentCount);
  }
  return QStringLiteral("%1 takes %2 argument(s), %3 given")
      .arg(QLatin1String(command.word), wanted)
      .arg(given);
}

}  // namespace

QString UsageText() {
  QString commands;
  for (const Command& command : kCommands) {
    // The negative width pads on the right to 10 characters, so the summaries line up: "tape" is
    // followed by six spaces. A command word of 10 or more characters would touch its summary.
    commands += QStringLiteral("  %1%2\n")
                    .arg(QLatin1String(command.word), -10)
                    .arg(QLatin1String(command.summary));
  }
  return QStringLiteral(
             "Usage: quintrell COMMAND ARGS... [--locale NAME]\n"
             "       quintrell help [COMMAND]\n"
             "\n"
             "Checks, prints, edits, compares and exports saved games of The Quintrell, as the\n"
             "editor's window loads and changes them. A SNAPSHOT may be \"-\", the standard\n"
             "input; an output file \"-\" is the standard output.\n"
             "\n"
             "Commands:\n") +
         commands +
         QStringLiteral(
             "\n"
             "Options:\n"
             "  --locale NAME        the locale of money and decimal separators, e.g. en_GB\n"
             "  -h, --help           print this overview, or a command's help after it\n"
             "  --version            print the program's name and version\n"
             "  --                   ends the options: what follows is taken as it is\n"
             "\n"
             "Exit status: 0 success, 1 input refused (the reason is printed), 2 usage error.\n"
             "\n"
             "'quintrell help COMMAND' or 'quintrell COMMAND --help' shows a command's arguments,\n"
             "options, exit status and an example; 'man quintrell' describes them all.\n");
}

// The order of the checks decides which answer wins when a line asks for several things or has
// several faults.
int RunCli(const QStringList& args, TextOutput& out, TextOutput& err, StandardStreams& streams) {
  const ParsedLine parsed = Parse(args);
  const QString word = parsed.positional.isEmpty() ? QString() : parsed.positional.first();
  const Command* command = FindCommand(word);

  if (word == QLatin1String("help") && parsed.problem.isEmpty()) {
    return RunHelp(parsed.positional.mid(1), out, err);
  }
  // A known command's help is printed even when the line has a problem, so "dump --bogus --help"
  // still helps. With an unknown command word nothing is printed here, and the checks below report
  // the error.
  if (parsed.help) {
    if (word.isEmpty() || word == QLatin1String("help")) return Print(out, UsageText());
    if (command != nullptr) return Print(out, command->help());
  }
  // This comes before the command is run, so "dump --version" prints the version and dumps
  // nothing.
  if (parsed.version && parsed.problem.isEmpty()) {
    return Print(out, QStringLiteral("quintrell " QUINTRELL_VERSION "\n"));
  }
  // Left empty for an unknown word, so that UsageError points to the general help and not to a
  // page that does not exist.
  const QString commandWord = command != nullptr ? word : QString();
  if (!parsed.problem.isEmpty()) return UsageError(err, parsed.problem, commandWord);
  if (word.isEmpty()) return UsageError(err, QStringLiteral("no command given"));
  if (command == nullptr) {
    return UsageError(err, QStringLiteral("unknown command \"%1\"").arg(word));
  }

  // The command's word is dropped, since the table counts only what follows it.
  QStringList positional = parsed.positional.mid(1);
  if (positional.size() < command->argumentCount ||
      (command->mostArguments >= 0 && positional.size() > command->mostArguments)) {
    return UsageError(err, ArgumentCount(*command, positional.size()), word);
  }
  // An option that the command does not take is an error, not ignored, so the user is not left
  // believing that it had an effect.
  if (parsed.snapshotOut && (command->options & kSnapshotOption) == 0) {
    return UsageError(err, QStringLiteral("--snapshot belongs to the tape command only"), word);
  }
  if ((parsed.json || parsed.exitCode) && (command->options & kDiffOptions) == 0) {
    return UsageError(err, QStringLiteral("--json and --exit-code belong to the diff command only"),
                      word);
  }

  // A bad locale name is a refusal, not a usage error, and is found before the command reads or
  // writes anything.
  std::optional<QLocale> named;
  if (parsed.locale) {
    named = LocaleNamed(*parsed.locale);
    if (!named) return Refuse(err, QStringLiteral("Unknown locale \"%1\".").arg(*parsed.locale));
  }
  // Declared here so that it outlives the run call, during which the command may use it.
  const DeferredLocale locale(std::move(named));

  const int status = command->run(CommandLine{.arguments = positional,
                                              .snapshotOut = parsed.snapshotOut,
                                              .locale = locale,
                                              .out = out,
                                              .err = err,
                                              .json = parsed.json,
                                              .exitCode = parsed.exitCode,
                                              .streams = streams});
  out.flush();
  err.flush();
  return status;
}

// Wraps the text streams for the overload above, which flushes both wrappers before they go out of
// scope if a command ran.
int RunCli(const QStringList& args, QTextStream& out, QTextStream& err, StandardStreams& streams) {
  TextStreamOutput outStream(out);
  TextStreamOutput errStream(err);
  return RunCli(args, outStream, errStream, streams);
}

// Passes default-constructed StandardStreams, without the descriptors that main sets.
int RunCli(const QStringList& args, QTextStream& out, QTextStream& err) {
  StandardStreams none;
  return RunCli(args, out, err, none);
}

int UsageError(TextOutput& err, const QString& problem, const QString& command) {
  err << "quintrell: " << problem << '\n';
  if (command.isEmpty()) {
    err << "Try 'quintrell --help'.\n";
  } else {
    err << "Try 'quintrell " << command << " --help'.\n";
  }
  err.flush();
  return kUsageError;
}

int Refuse(TextOutput& err, const QString& reason) {
  err << "quintrell: " << reason << '\n';
  err.flush();
  return kRefused;
}

// Avoids naming the file twice: for path "a.sav", the reason "a.sav: not found" is returned
// unchanged, while "not found" becomes "a.sav: not found".
QString NamedReason(const QString& path, const QString& reason) {
  return reason.startsWith(path + ": ") ? reason : path + ": " + reason;
}

}  // namespace quintrell::cli
