// The Quintrell Editor — the tool's help: the overview and each command's page.
#include "help_texts.h"

#include "edit_operations.h"
#include "files/tape.h"

namespace quintrell::cli {
namespace {

// Builds the help pages as plain strings, each from its own usage text and shared blocks, so that
// wording common to several commands is written once. A page runs from usage to arguments,
// options, exit status and example, and the last three mostly come from one shared ending. The
// edit page is the one that is generated in part, from the table of operations. Descriptions start
// at column 23, counted from 0, and each block ends with a line feed, so blocks can be joined
// without further separators except where a blank line is wanted.
const QString kSnapshotArgument = QStringLiteral(
    "  SNAPSHOT             a saved game (.sna, .z80 or .szx, 48K or 128K), loaded as the\n"
    "                       editor's \"Load Snapshot\" loads it; \"-\" reads it from the\n"
    "                       standard input\n");

// CheckHelp does not use this text, because its status 1 covers a whole list of files.
const QString kStatus = QStringLiteral(
    "Exit status: 0 success, 1 input refused (one line on stderr says why), 2 usage error.\n");

// What an operation does, and the range of its VALUE where the help shows one.
QString SummaryOf(const EditOperation& operation) {
  QString summary = QString::fromUtf8(operation.summary);
  // The range comes from the table and not from the summary's wording, so the two cannot drift
  // apart. A range of 1 to 250 adds " (1..250)", and an entry without one keeps its summary
  // unchanged.
  if (operation.shownRange) {
    summary += QStringLiteral(" (%1)").arg(RangeText(*operation.shownRange));
  }
  return summary;
}

}  // namespace

// There is no "Options:" heading in this block: the caller prints it first, which lets the tape
// and diff pages put their own options between the heading and these lines.
QString CommonOptionsHelp() {
  return QStringLiteral(
      "  --locale NAME        the locale of money and decimal separators, e.g. en_GB;\n"
      "                       without it, the user's locale\n"
      "  -h, --help           print this help\n"
      "  --                   ends the options: what follows is taken as it is\n");
}

// An unknown word gives a null string and not an error, so a caller that must tell the two apart
// has to look the word up itself.
QString EditOperationSummary(const QString& word) {
  const EditOperation* operation = FindEditOperation(word);
  return operation == nullptr ? QString() : SummaryOf(*operation);
}

// The end of every command's help but check's: the common options, the exit status and the
// example.
QString OptionsStatusAndExample(const QString& example) {
  // The single "\n" after the options makes a blank line, since the block before it already ends
  // its last line. The example may hold several lines, as the tape page's does, but each must
  // bring its own indent and line feed.
  return CommonOptionsHelp() + QStringLiteral("\n") + kStatus + QStringLiteral("\nExample:\n") +
         example;
}

// The shared ending is not used here because the exit status differs: with three files of which
// one is refused, the status is 1 although the other two are accepted. A change to the layout of
// OptionsStatusAndExample therefore has to be repeated in this page by hand.
QString CheckHelp() {
  return QStringLiteral(
             "Usage: quintrell check SNAPSHOT...\n"
             "\n"
             "Says whether the editor would load each SNAPSHOT. With one file: \"ok\", or the\n"
             "reason the editor would refuse it on stderr (\"Not a Quintrell Snapshot!\", the\n"
             "system's reason when the file cannot be read, a sentence when it is too short).\n"
             "With several files: one line each on stdout, \"FILE: ok\" or \"FILE: REASON\", in\n"
             "the order given, all in one run.\n"
             "\n"
             "Arguments:\n") +
         kSnapshotArgument +
         QStringLiteral(
             "\n"
             "Options:\n") +
         CommonOptionsHelp() +
         QStringLiteral(
             "\n"
             "Exit status: 0 when every file is accepted, 1 when one is refused, 2 usage error.\n"
             "\n"
             "Example:\n"
             "  quintrell check saves/*.sna\n");
}

// The counts 66 and 18 are fixed text here, while the view and edit pages take their ranges from
// the limits, so a change of those limits must be carried over by hand. In the example jq counts
// from 0: .teams[4] is the fifth object and .squad[0] the first slot.
QString DumpHelp() {
  return QStringLiteral(
             "Usage: quintrell dump SNAPSHOT\n"
             "\n"
             "Prints the loaded game as one JSON object (indented, the keys of each object in\n"
             "alphabetical order): \"teams\", 66 objects by team number (name, division,\n"
             "position, money, ground and gates, league record, colour, totals and ranks, and\n"
             "\"squad\", 18 slots of players or null), the wage and valuation elements, the\n"
             "managed team and rating, the repairs, the player pool's highest record and bytes\n"
             "free, the league's totals and the tape name. man quintrell lists every key.\n"
             "\n"
             "Arguments:\n") +
         kSnapshotArgument + QStringLiteral("\nOptions:\n") +
         OptionsStatusAndExample(
             QStringLiteral("  quintrell dump league.sna | jq '.teams[4].squad[0].name'\n"));
}

// The call to arg belongs only to the literal just before it, as a member call binds tighter than
// +. The team range is thus filled in before the pieces are joined, and the other blocks are not
// searched for placeholders. That literal also carries the "Options:" heading.
QString ViewHelp() {
  return QStringLiteral(
             "Usage: quintrell view SNAPSHOT TEAM\n"
             "\n"
             "Prints what the editing layout shows once SNAPSHOT is loaded and club TEAM is\n"
             "chosen, one NAME=VALUE a line: every edit box, the name boxes' tags, the arrows'\n"
             "positions and bounds, the labels, the group's caption, the buttons and the swatch.\n"
             "\n"
             "Arguments:\n") +
         kSnapshotArgument +
         QStringLiteral("  TEAM                 the team number, %1\n\nOptions:\n")
             .arg(RangeText(limits::kTeamNumber)) +
         OptionsStatusAndExample(QStringLiteral("  quintrell view league.sna 7 --locale en_GB\n"));
}

// The usage line is split in the source only: the two literals join without a blank, so
// "division2|division3" prints unbroken. The six list names appear again under LIST, and both
// places must change together.
QString ListHelp() {
  return QStringLiteral(
             "Usage: quintrell list SNAPSHOT players|teams|golden-boot|division1|division2|"
             "division3\n"
             "\n"
             "Prints the rows of a rankings list or of a division's league table as it opens,\n"
             "as \"Select All\" then \"Copy\" put them on the clipboard: comma text, CR LF after\n"
             "every row. The Golden Boot is refused where the window's button is disabled.\n"
             "\n"
             "Arguments:\n") +
         kSnapshotArgument +
         QStringLiteral(
             "  LIST                 players, teams, golden-boot, division1, division2 or\n"
             "                       division3\n"
             "\n"
             "Options:\n") +
         OptionsStatusAndExample(
             QStringLiteral("  quintrell list league.sna division1 --locale en_GB\n"));
}

// Only the three rankings lists are offered, not the division tables that the list command also
// takes. Both numbers count from 0, so the example's "0 1" is the first row and its second column.
QString HintHelp() {
  return QStringLiteral(
             "Usage: quintrell hint SNAPSHOT players|teams|golden-boot ROW COLUMN\n"
             "\n"
             "Prints the hover report of the cell at ROW and COLUMN of the rankings list as it\n"
             "opens, with \"Hints\" checked, one line for each of its lines; nothing when the\n"
             "cell has none.\n"
             "\n"
             "Arguments:\n") +
         kSnapshotArgument +
         QStringLiteral(
             "  LIST                 players, teams or golden-boot\n"
             "  ROW COLUMN           the cell, both counted from 0\n"
             "\n"
             "Options:\n") +
         OptionsStatusAndExample(
             QStringLiteral("  quintrell hint league.sna players 0 1 --locale en_GB\n"));
}

// The name's greatest length comes from kMaxTapeNameLength, so the page follows that constant. The
// second example shows why "--" is needed: without it "-CUP-" would look like an option. OUT is
// described by pointing to the edit page, so the rules for its format are written only there.
QString TapeHelp() {
  return QStringLiteral(
             "Usage: quintrell tape SNAPSHOT NAME TAPFILE [--snapshot OUT]\n"
             "\n"
             "Exports the data tape, as the window's \"Save Data Tape\" does, with the tape name\n"
             "NAME, to TAPFILE, and prints the name of each file written. Both files are written\n"
             "whole before either replaces an older file.\n"
             "\n"
             "Arguments:\n") +
         kSnapshotArgument +
         QStringLiteral(
             "  NAME                 the tape name: at most %1 characters, not only blanks; a\n"
             "                       name that begins with \"-\" comes after \"--\"\n"
             "  TAPFILE              the tape file: a name ending .tzx is a .tzx, any other's\n"
             "                       extension becomes .tap; \"-\" writes the .tap to the\n"
             "                       standard output (and nothing else goes there)\n"
             "\n"
             "Options:\n"
             "  --snapshot OUT       also save the image, holding what the export wrote into it,\n"
             "                       to OUT (as edit's OUT; \"-\" for the standard output)\n")
             .arg(kMaxTapeNameLength) +
         OptionsStatusAndExample(
             QStringLiteral("  quintrell tape league.sna CUP cup.tap --snapshot league.sna\n"
                            "  quintrell tape league.sna -- -CUP- cup.tap\n"));
}

// The column names and their order are a promise to people who edit the file, and the import page
// refers to this format instead of repeating it. The words on replacing an existing file match
// RunExport, which hands the finished bytes to WriteFilesSafely. RunExport also refuses a FILE
// that is the snapshot itself.
QString ExportHelp() {
  return QStringLiteral(
             "Usage: quintrell export SNAPSHOT FILE\n"
             "\n"
             "Writes the game's players and clubs as one CSV file for a spreadsheet (UTF-8 with\n"
             "a byte-order mark, CR LF, a header row): a row per club (row \"club\": club, club\n"
             "name, division, capacity, average gate, balance, colour) followed by a row per\n"
             "player its team view lists (row \"player\": club, slot, club name, name, position,\n"
             "strength, and for reading only wage, price, games, goals, injured). Names as the\n"
             "window shows them. 'quintrell import' reads the file back.\n"
             "\n"
             "Arguments:\n") +
         kSnapshotArgument +
         QStringLiteral(
             "  FILE                 the CSV file written (an existing one is replaced only\n"
             "                       once the new one is complete); \"-\" writes it to the\n"
             "                       standard output\n"
             "\n"
             "Options:\n") +
         OptionsStatusAndExample(QStringLiteral("  quintrell export league.sna league.csv\n"));
}

// The order of the cells is part of what the page promises, since one refused cell fails the whole
// import. It has to be kept in step with the import code by hand, as nothing here is derived from
// it.
QString ImportHelp() {
  return QStringLiteral(
             "Usage: quintrell import SNAPSHOT FILE OUT\n"
             "\n"
             "Reads a CSV file as 'quintrell export' writes it (also with semicolons or tabs,\n"
             "LF line ends, no byte-order mark, or Windows-1252 text, as spreadsheet programs\n"
             "write it back), applies every cell that differs from the game through the\n"
             "window's edits, then saves the image to OUT as 'quintrell edit' does. Rows may\n"
             "come in any order and columns but row, club and slot may be left out; club and\n"
             "slot say which club or player a row is and are never changed (a player changes\n"
             "club only by a transfer). The cells are applied in this order: club names,\n"
             "player names (those that need no more bytes first), positions, strengths (then\n"
             "the wages, prices and ranks follow), then each club's capacity, average gate,\n"
             "balance and colour. A refused cell (its rule broken, a read-only cell changed)\n"
             "fails the whole import with one line naming the file's line and column, and\n"
             "nothing is written.\n"
             "\n"
             "Arguments:\n") +
         kSnapshotArgument +
         QStringLiteral(
             "  FILE                 the CSV file; \"-\" reads it from the standard input\n"
             "  OUT                  the snapshot written, named as edit's OUT; \"-\" writes\n"
             "                       it to the standard output\n"
             "\n"
             "Options:\n") +
         OptionsStatusAndExample(
             QStringLiteral("  quintrell import league.sna league.csv edited.sna\n"));
}

QString EditHelp() {
  QString operations;
  // Each entry takes two lines, because a synopsis such as "repair printing|job-offer|spelling
  // on|off" runs past the column where descriptions start. The order is that of the table.
  for (const EditOperation& operation : EditOperations()) {
    const QString synopsis = OperationSynopsis(operation);
    const QString summary = SummaryOf(operation);
    operations += QStringLiteral("  ") + synopsis + '\n';
    operations += QStringLiteral("                       ") + summary + '\n';
  }
  // The four ranges come from ArgumentRange, which ReadArgument also uses, so the help and the
  // refusals agree; their order must match %1 to %4. The operations are joined on afterwards, so a
  // percent sign in a summary would stay as it is. The example holds two operations: club-name
  // takes two arguments, 5 and ROVERS, so "transfer" begins the next one, which moves the player
  // in slot 3 of team 5 to team 12.
  return QStringLiteral(
             "Usage: quintrell edit SNAPSHOT OUT OPERATION...\n"
             "\n"
             "Applies the operations in order, through the same functions as the window's\n"
             "edits, then saves the image to OUT. An operation the window would refuse or ignore\n"
             "fails the whole command with a line naming it, and nothing is written.\n"
             "\n"
             "Arguments:\n") +
         kSnapshotArgument +
         QStringLiteral(
             "  OUT                  the snapshot written, in the format its name ends with:\n"
             "                       .z80 or .szx (any case), with all else the loaded file\n"
             "                       holds; otherwise a .sna (league.old.sna is saved as\n"
             "                       league.sna); \"-\" writes it to the standard output in\n"
             "                       the loaded file's format, and nothing else goes there\n"
             "  OPERATION...         each a word and its arguments: TEAM and DESTINATION %1,\n"
             "                       SLOT %2, DIVISION %3, K %4\n"
             "\n"
             "Operations:\n")
             .arg(RangeText(ArgumentRange(ArgumentKind::kTeam)),
                  RangeText(ArgumentRange(ArgumentKind::kSlot)),
                  RangeText(ArgumentRange(ArgumentKind::kDivision)),
                  RangeText(ArgumentRange(ArgumentKind::kElement))) +
         operations + QStringLiteral("\nOptions:\n") +
         OptionsStatusAndExample(QStringLiteral(
             "  quintrell edit league.sna edited.sna club-name 5 ROVERS transfer 5 3 12\n"));
}

// The shared snapshot block does not fit here, as two files are named and only one may be "-". The
// shared status line still follows, but --exit-code gives 1 another meaning: the snapshots differ,
// while a refused file then gives 2.
QString DiffHelp() {
  // The JSON keys are listed for scripts that read them, so a renamed key must be changed here as
  // well. "number" and "was" tell a moved club from a changed one: a club that was team 1 in A and
  // is team 3 in B has number 3 and was 1. Pairs always put the value from A first.
  return QStringLiteral(
             "Usage: quintrell diff A B [--json] [--exit-code]\n"
             "\n"
             "Prints what differs from snapshot A to snapshot B in the game's terms, one line\n"
             "each: each club by team number (name, colour, money, ground, gates, league record\n"
             "and position, and its squad: players added, removed, renamed or changed, by slot),\n"
             "each division's elements and order, the managed club, the rating, the injury\n"
             "table, the repairs, the tape fields, the scout texts, the player pool, and how\n"
             "many of the bytes the editor does not decode differ, by address range. Nothing\n"
             "when they are the same.\n"
             "\n"
             "Arguments:\n"
             "  A B                  the two snapshots; one of them may be \"-\", the standard\n"
             "                       input\n"
             "\n"
             "Options:\n"
             "  --json               print one object instead (indented, keys in alphabetical\n"
             "                       order; every value that changed as a pair [A, B]):\n"
             "                         identical    true when the two are byte for byte the same\n"
             "                         teams        [{number (in B), was (the team number in A),\n"
             "                                      name, renamed [A, B] (only when the name's\n"
             "                                      bytes differ), changes {field: [A, B]},\n"
             "                                      squad [{slot, change (\"added\", \"removed\"\n"
             "                                      or \"changed\"), name, renamed, changes}]}];\n"
             "                                      club fields division_bits, position,\n"
             "                                      balance, capacity, average_gate,\n"
             "                                      last_home_gate, played, won, drawn, lost,\n"
             "                                      for, against, colour; player fields\n"
             "                                      position, status_bits, reserve, injured,\n"
             "                                      games, goals, strength, and record for a\n"
             "                                      slot empty in both\n"
             "                         elements     [{kind (\"wage\" or \"valuation\"), division,\n"
             "                                      element, value}]\n"
             "                         league       {field: [A, B]}: managed_team,\n"
             "                                      manager_rating, managed_division_copy,\n"
             "                                      managed_gate_copy, managed_change_flag,\n"
             "                                      managed_capacity_copy, golden_boot_marker,\n"
             "                                      tape_marker, tape_data_sum,\n"
             "                                      tape_header_sum, signature_m, signature_a\n"
             "                         tape_name    [A, B], or null\n"
             "                         injuries     [{entry (0..23), value}]\n"
             "                         repairs      [{repair, marked [A, B], bytes (how many\n"
             "                                      differ)}]\n"
             "                         order        [{division, team, record, name, was (null\n"
             "                                      when the club had no team number in A)}]\n"
             "                         scout_texts  [{address, text}]\n"
             "                         pool         {bytes_free, records_moved}, or null\n"
             "                         other_bytes  {count, ranges [[first, last]],\n"
             "                                      header_count, header_ranges (offsets 0..26)}\n"
             "  --exit-code          exit as diff(1) does: 0 the same, 1 different, 2 trouble (a\n"
             "                       refused file or a usage error)\n") +
         OptionsStatusAndExample(QStringLiteral(
             "  quintrell edit league.sna - colour 1 | quintrell diff league.sna -\n"));
}

}  // namespace quintrell::cli
