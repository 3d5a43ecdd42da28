// The Quintrell Editor — view SNAPSHOT TEAM.
#include <gtest/gtest.h>

#include <QMap>

#include "cli.h"
#include "cli_run.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

// The names of the view's lines in the order they are printed.
QStringList ExpectedNames() {
  // The order is written out because it does not follow the numbers: arrows 22 to 43 come before 2
  // to 5, for one. The list has 163 names in all.
  QStringList names;
  for (int n = 1; n <= 87; ++n) names << QStringLiteral("Edit%1").arg(n);
  for (int n = 2; n <= 19; ++n) names << QStringLiteral("Edit%1.Tag").arg(n);
  names << "UpDown1.Position"
        << "UpDown20.Position";
  for (int n = 22; n <= 43; ++n) names << QStringLiteral("UpDown%1.Position").arg(n);
  for (int n = 2; n <= 5; ++n) names << QStringLiteral("UpDown%1.Position").arg(n);
  names << "UpDown44.Position";
  for (int n = 40; n <= 43; ++n) {
    names << QStringLiteral("UpDown%1.Min").arg(n) << QStringLiteral("UpDown%1.Max").arg(n);
  }
  for (int n = 2; n <= 5; ++n) {
    names << QStringLiteral("UpDown%1.Min").arg(n) << QStringLiteral("UpDown%1.Max").arg(n);
  }
  names << "Label1"
        << "Label2"
        << "Label11"
        << "Label12"
        << "Label13"
        << "Label14"
        << "Label15"
        << "Label18"
        << "GroupBox1"
        << "Button2"
        << "Button2.Enabled"
        << "Button5.Enabled"
        << "Shape1";
  return names;
}

// names keeps the order and any repeats of the printed lines, which values loses: a map sorts its
// keys and holds one value for each.
struct View {
  QStringList names;
  QMap<QString, QString> values;
};

// Runs view on a snapshot of its own and splits the output into names and values. The checks are
// EXPECT because ASSERT works only in functions that return void, so after a failed run the caller
// goes on with whatever View was read.
View ViewOf(const fixture::SnapshotBuilder& builder, int team, const QString& locale) {
  const Scratch scratch;
  const CliRun run = RunTool({"view", scratch.write("league.sna", builder.build()),
                              QString::number(team), "--locale", locale});
  EXPECT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out.endsWith('\n'));
  View view;
  for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts)) {
    // Splits at the first '=', so a value may hold others. Without one, indexOf gives -1 and the
    // check below fails.
    const qsizetype equals = line.indexOf('=');
    EXPECT_GT(equals, 0) << line.toStdString();
    view.names << line.left(equals);
    view.values.insert(line.left(equals), line.mid(equals + 1));
  }
  return view;
}

TEST(ViewCommand, PrintsEveryItemOnceInTheWindowsOrder) {
  EXPECT_EQ(ViewOf(SmallLeague(), 1, "en_GB").names, ExpectedNames());
  // 66 is the highest team number; a club to which SmallLeague() gives nothing still has to print
  // the same names.
  EXPECT_EQ(ViewOf(SmallLeague(), 66, "en_GB").names, ExpectedNames());
}

TEST(ViewCommand, ShowsTheClubAsTheEditingLayoutDoes) {
  const View view = ViewOf(SmallLeague(), 1, "en_GB");
  // A row without a player has tag 999. Each wage arrow is bounded by its neighbours: UpDown41,
  // for the element 2, runs from 1 to 3. The valuation arrows count in fives, so 5 is position 1
  // and 20 is position 4. Capacity 45 is shown as 45000, and the strengths 200 and 27 make 227.
  const std::pair<const char*, const char*> expected[] = {
      {"Edit1", "ST. JAMES' \u00A3"},
      // rows by position code: JONES (1, slot 2), then McSMITH (3, slot 0)
      {"Edit2", "JONES"},
      {"Edit3", "McSMITH"},
      {"Edit4", ""},
      {"Edit19", ""},
      {"Edit2.Tag", "2"},
      {"Edit3.Tag", "0"},
      {"Edit4.Tag", "999"},
      {"Edit19.Tag", "999"},
      {"Edit22", "1"},
      {"Edit23", "3"},
      {"Edit24", ""},
      {"Edit40", "10"},
      {"Edit41", "9"},
      {"Edit42", ""},
      {"Edit65", "27"},
      {"Edit66", "200"},
      {"Edit67", ""},
      {"Edit20", "45000"},
      {"Edit21", "12000"},
      {"Edit83", "1234567"},
      {"Edit58", "1"},
      {"Edit61", "4"},
      {"Edit84", "5"},
      {"Edit87", "20"},
      {"Edit62", "CLUB E"},
      {"Edit63", "0"},
      {"Edit64", "40"},
      {"UpDown1.Position", "1"},
      {"UpDown20.Position", "45"},
      {"UpDown22.Position", "6"},
      {"UpDown23.Position", "5"},
      {"UpDown24.Position", "0"},
      {"UpDown40.Position", "1"},
      {"UpDown43.Position", "4"},
      {"UpDown2.Position", "1"},
      {"UpDown5.Position", "4"},
      {"UpDown44.Position", "5"},
      {"UpDown40.Min", "1"},
      {"UpDown40.Max", "2"},
      {"UpDown41.Min", "1"},
      {"UpDown41.Max", "3"},
      {"UpDown43.Min", "3"},
      {"UpDown43.Max", "255"},
      {"UpDown2.Min", "1"},
      {"UpDown2.Max", "2"},
      {"UpDown5.Min", "3"},
      {"UpDown5.Max", "500"},
      {"Label1", "Bytes Free: 7"},
      {"Label12", "All Wages: 27 (100.00%)"},
      {"Label13", "Overall Rank: 1"},
      {"Label14", "Div 1 Rank: 1"},
      {"Label15", "All Strengths: 227 (100.00%)"},
      {"Label18", "Team Value: \u00A39,500"},
      {"GroupBox1", "Div 1 Wage/Valuation Elements"},
      {"Button2", "Transfer"},
      {"Button2.Enabled", "false"},
      {"Button5.Enabled", "false"},
      {"Shape1", "#CDCDCD"},
  };
  for (const auto& [name, value] : expected) {
    // value() gives an empty string for a missing name, which would satisfy the rows that expect
    // ""; the test of the names covers that.
    EXPECT_EQ(view.values.value(name), QString::fromUtf8(value)) << name;
  }
  // Only the start is fixed, and the average after it is left open. The wages 10 and 9 make 19.
  EXPECT_TRUE(view.values.value("Label2").startsWith("Wages: 19 (59.4%) Av: "));
  EXPECT_TRUE(view.values.value("Label11").startsWith("Strength: 227 (44.5%) Av: "));
}

TEST(ViewCommand, UsesTheLocaleItIsGiven) {
  const View view = ViewOf(SmallLeague(), 1, "de_DE");
  EXPECT_EQ(view.values.value("Label12"), "All Wages: 27 (100,00%)");
  // Looks for the grouped digits alone, leaving the place of the currency sign open.
  EXPECT_TRUE(view.values.value("Label18").contains("9.500"))
      << view.values.value("Label18").toStdString();
}

TEST(ViewCommand, ShowsNoManagedClubWithTheArrowsWhereTheyStart) {
  fixture::SnapshotBuilder builder = SmallLeague();
  // Team 0 stands for no managed club; the marker at 0 instead of 255 is what turns
  // Button5.Enabled to true.
  builder.managedTeam(0).goldenBootMarker(0);
  const View view = ViewOf(builder, 23, "en_GB");
  EXPECT_EQ(view.values.value("Edit62"), "n/a");
  EXPECT_EQ(view.values.value("Edit63"), "n/a");
  EXPECT_EQ(view.values.value("Edit64"), "n/a");
  EXPECT_EQ(view.values.value("UpDown44.Position"), "1");
  EXPECT_EQ(view.values.value("Button5.Enabled"), "true");
  EXPECT_EQ(view.values.value("GroupBox1"), "Div 2 Wage/Valuation Elements");
  EXPECT_EQ(view.values.value("Label14"), "Div 2 Rank: 1");
}

TEST(ViewCommand, RefusesATeamThatIsNotANumberFrom1To66) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  // Besides 0 and 67, just outside the range, these include texts a lenient parser would take for
  // 7: with blanks, line breaks or a plus sign. The last is too large for a 32-bit int.
  for (const char* team :
       {"0", "67", "x", "1.5", " 7", "7 ", "7\n", "\n7", "+7", "", "1000000000000"}) {
    SCOPED_TRACE(team);
    const CliRun run = RunTool({"view", file, team});
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "");
    // The message stays on one line even when the text given contains a line break.
    EXPECT_EQ(run.err.count('\n'), 1);
  }
}

}  // namespace
}  // namespace quintrell::cli::testing
