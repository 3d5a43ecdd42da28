// The Quintrell Editor — the command line: parse, pick the command, run it.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <algorithm>
#include <array>
#include <optional>

#include "cli.h"
#include "commands.h"
#include "edit_operations.h"
#include "qt_locale.h"

namespace quintrell::cli {
namespace {

struct Command {
  const char* word;
  qsizetype argumentCount;  // positional arguments after the word, at least
  bool takesMore;           // more may follow, which the command itself reads
  bool takesSnapshotOption;
  int (*run)(const CommandLine&);
};

constexpr std::array<Command, 8> kCommands = {{
    {"check", 1, false, false, RunCheck},
    {"diff", 2, false, false, RunDiff},
    {"dump", 1, false, false, RunDump},
    {"edit", 3, true, false, RunEdit},
    {"hint", 4, false, false, RunHint},
    {"list", 2, false, false, RunList},
    {"tape", 3, false, true, RunTape},
    {"view", 2, false, false, RunView},
}};

// QLocale turns a name it does not know into the C locale; such a name is refused rather than
// silently printing money without a currency.
std::optional<QLocale> LocaleNamed(const QString& name) {
  const QLocale locale(name);
  if (locale.language() == QLocale::C && name != QLatin1String("C") &&
      name != QLatin1String("POSIX")) {
    return std::nullopt;
  }
  return locale;
}

// Only the tool's own long options are options. Every other argument is positional, one that
// begins with "-" included, so that a tape name such as "-CUP-" or "-h" is taken as it is; a
// "--" ends the options, and what follows it is positional as given. The options are moved in
// front of the positional arguments for the parser, which keeps the order of both.
std::optional<QStringList> ArrangedForParser(const QStringList& args, QString& problem) {
  static const QStringList kValued = {QStringLiteral("--locale"), QStringLiteral("--snapshot")};
  QStringList options;
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& argument = args[i];
    if (argument == QLatin1String("--")) {
      positional += args.mid(i + 1);
      break;
    }
    if (kValued.contains(argument)) {
      if (i + 1 == args.size()) {
        problem = QStringLiteral("%1 needs a value").arg(argument);
        return std::nullopt;
      }
      options << argument << args[++i];
    } else if (argument.startsWith(QLatin1String("--"))) {
      options << argument;  // --locale=NAME, --help, or an unknown option the parser reports
    } else {
      positional << argument;
    }
  }
  return QStringList{QStringLiteral("quintrell")} + options + QStringList{QStringLiteral("--")} +
         positional;
}

// The edit command and its operations, one a line.
QString EditUsage() {
  QString usage = QStringLiteral(
      "  edit SNAPSHOT OUT OPERATION...\n"
      "                       apply the operations in order, as the window's edits do, then\n"
      "                       save the image to OUT (.sna or .SNA); when one is refused, the\n"
      "                       reason names it and nothing is written. TEAM and DESTINATION\n"
      "                       1..66, SLOT 0..17, DIVISION 1..3, K 0..3. Operations:\n");
  for (const EditOperation& operation : EditOperations()) {
    usage += QStringLiteral("                         ") + OperationSynopsis(operation) + '\n';
  }
  return usage;
}

// The diff command, its output and its exit status.
QString DiffUsage() {
  return QStringLiteral(
      "  diff A B [--json] [--exit-code]\n"
      "                       print what differs from snapshot A to snapshot B in the game's\n"
      "                       terms, one line each: each club by team number (name, colour,\n"
      "                       money, ground, gates, league record and position, and its squad:\n"
      "                       players added, removed, renamed or changed, by slot), each\n"
      "                       division's elements and order, the managed club, the rating, the\n"
      "                       injury table, the repairs, the tape fields, the scout texts, the\n"
      "                       player pool, and how many of the bytes the editor does not decode\n"
      "                       differ, by address range. Nothing when they are the same.\n"
      "                       --json prints one object instead (indented, keys in alphabetical\n"
      "                       order; every value that changed as a pair [A, B]):\n"
      "                         identical    true when the two are byte for byte the same\n"
      "                         teams        [{number (in B), was (the team number in A), name,\n"
      "                                      renamed [A, B] (only when the name's bytes differ),\n"
      "                                      changes {field: [A, B]}, squad [{slot, change\n"
      "                                      (\"added\", \"removed\" or \"changed\"), name,\n"
      "                                      renamed, changes}]}]; club fields division_bits,\n"
      "                                      position, balance, capacity, average_gate,\n"
      "                                      last_home_gate, played, won, drawn, lost, for,\n"
      "                                      against, colour; player fields position,\n"
      "                                      status_bits, reserve, injured, games, goals,\n"
      "                                      strength, and record for a slot empty in both\n"
      "                         elements     [{kind (\"wage\" or \"valuation\"), division,\n"
      "                                      element, value}]\n"
      "                         league       {field: [A, B]}: managed_team, manager_rating,\n"
      "                                      managed_division_copy, managed_gate_copy,\n"
      "                                      managed_change_flag, managed_capacity_copy,\n"
      "                                      golden_boot_marker, tape_marker, tape_data_sum,\n"
      "                                      tape_header_sum, signature_m, signature_a\n"
      "                         tape_name    [A, B], or null\n"
      "                         injuries     [{entry (0..23), value}]\n"
      "                         repairs      [{repair, marked [A, B], bytes (how many differ)}]\n"
      "                         order        [{division, team, record, name, was (null when\n"
      "                                      the club had no team number in A)}]\n"
      "                         scout_texts  [{address, text}]\n"
      "                         pool         {bytes_free, records_moved}, or null\n"
      "                         other_bytes  {count, ranges [[first, last]], header_count,\n"
      "                                      header_ranges (offsets 0..26)}\n"
      "                       --exit-code exits as diff(1) does: 0 the same, 1 different,\n"
      "                       2 trouble (a refused file or a usage error).\n");
}

}  // namespace

QString UsageText() {
  const QString head = QStringLiteral(
      "Usage: quintrell COMMAND ARGS... [--locale NAME]\n"
      "\n"
      "Commands:\n"
      "  check SNAPSHOT       print \"ok\" when the editor would load SNAPSHOT\n");
  const QString dump = QStringLiteral(
      "  dump SNAPSHOT        print the loaded game as one JSON object (indented, the keys\n"
      "                       of each object in alphabetical order)\n");
  const QString tail = QStringLiteral(
      "  hint SNAPSHOT players|teams|golden-boot ROW COLUMN\n"
      "                       print the hover report of the cell at ROW and COLUMN (both from\n"
      "                       0) of the rankings list as it opens, one line for each of its\n"
      "                       lines; nothing when the cell has none\n"
      "  list SNAPSHOT players|teams|golden-boot|division1|division2|division3\n"
      "                       print the rows of a rankings list or a division's league table\n"
      "                       as it opens, as \"Select All\" then \"Copy\" put them on the\n"
      "                       clipboard: comma text, CR LF after every row. The Golden Boot\n"
      "                       is refused where the window's button is disabled.\n"
      "  tape SNAPSHOT NAME TAPFILE [--snapshot OUT]\n"
      "                       export the data tape with the tape name NAME to TAPFILE (its\n"
      "                       extension becomes .tap); --snapshot also saves the image, holding\n"
      "                       what the export wrote, to OUT (.sna or .SNA). Both files are\n"
      "                       written whole before either replaces an older file.\n"
      "  view SNAPSHOT TEAM   print what the editing layout shows for club TEAM (1..66)\n"
      "\n"
      "Options:\n"
      "  --locale NAME        the locale of money and decimal separators, e.g. en_GB;\n"
      "                       without it, the user's locale\n"
      "  --help               print this text\n"
      "  --version            print the program's name and version\n"
      "  --                   ends the options: what follows is taken as it is\n"
      "An argument that begins with a single \"-\" is not an option: a tape name such as\n"
      "-CUP- is taken as it is.\n"
      "\n"
      "Exit status: 0 success, 1 input refused (the reason is printed), 2 usage error.\n");
  return head + DiffUsage() + dump + EditUsage() + tail;
}

int RunCli(const QStringList& args, QTextStream& out, QTextStream& err) {
  QCommandLineParser parser;
  const QCommandLineOption localeOption(QStringLiteral("locale"), QString(),
                                        QStringLiteral("NAME"));
  const QCommandLineOption snapshotOption(QStringLiteral("snapshot"), QString(),
                                          QStringLiteral("OUT"));
  const QCommandLineOption helpOption(QStringLiteral("help"));
  const QCommandLineOption versionOption(QStringLiteral("version"));
  const QCommandLineOption jsonOption(QStringLiteral("json"));
  const QCommandLineOption exitCodeOption(QStringLiteral("exit-code"));
  parser.addOptions(
      {localeOption, snapshotOption, helpOption, versionOption, jsonOption, exitCodeOption});
  QString problem;
  const std::optional<QStringList> arranged = ArrangedForParser(args, problem);
  if (!arranged) return UsageError(err, problem);
  if (!parser.parse(*arranged)) return UsageError(err, parser.errorText());
  if (parser.isSet(helpOption)) {
    out << UsageText();
    out.flush();
    return kSuccess;
  }
  if (parser.isSet(versionOption)) {
    out << "quintrell " << QUINTRELL_VERSION << '\n';
    out.flush();
    return kSuccess;
  }

  QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) return UsageError(err, QStringLiteral("no command given"));
  const QString word = positional.takeFirst();
  const auto command = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&word](const Command& c) { return word == c.word; });
  if (command == kCommands.end()) {
    return UsageError(err, QStringLiteral("unknown command \"%1\"").arg(word));
  }
  if (positional.size() < command->argumentCount ||
      (!command->takesMore && positional.size() > command->argumentCount)) {
    return UsageError(err, QStringLiteral("%1 takes %2%3 argument(s), %4 given")
                               .arg(word)
                               .arg(command->takesMore ? QStringLiteral("at least ") : QString())
                               .arg(command->argumentCount)
                               .arg(positional.size()));
  }
  if (parser.isSet(snapshotOption) && !command->takesSnapshotOption) {
    return UsageError(err, QStringLiteral("--snapshot belongs to the tape command only"));
  }
  const bool json = parser.isSet(jsonOption);
  const bool exitCode = parser.isSet(exitCodeOption);
  if ((json || exitCode) && word != QLatin1String("diff")) {
    return UsageError(err,
                      QStringLiteral("--json and --exit-code belong to the diff command only"));
  }

  QLocale qlocale;
  if (parser.isSet(localeOption)) {
    const QString name = parser.value(localeOption);
    const std::optional<QLocale> named = LocaleNamed(name);
    if (!named) return Refuse(err, QStringLiteral("Unknown locale \"%1\".").arg(name));
    qlocale = *named;
  }
  const QtLocale locale(qlocale);

  std::optional<QString> snapshotOut;
  if (parser.isSet(snapshotOption)) snapshotOut = parser.value(snapshotOption);
  const int status =
      command->run(CommandLine{positional, snapshotOut, locale, out, err, json, exitCode});
  out.flush();
  err.flush();
  return status;
}

int UsageError(QTextStream& err, const QString& problem) {
  err << "quintrell: " << problem << '\n' << UsageText();
  err.flush();
  return kUsageError;
}

int Refuse(QTextStream& err, const QString& reason) {
  err << reason << '\n';
  err.flush();
  return kRefused;
}

}  // namespace quintrell::cli
