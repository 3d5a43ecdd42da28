// The Quintrell Editor — the repairs of a snapshot saved by `edit`, as `dump` reads them back.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "cli.h"
#include "cli_run.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

// The small league is built with every repair out; `edit` puts repairs in or takes them out
// and saves, and `dump` of the saved snapshot marks exactly the repairs in place.
TEST(RepairDump, ShowsTheRepairsOfTheSavedSnapshot) {
  struct Case {
    QStringList operations;
    bool printing, jobOffer, spelling;
  };
  const Case cases[] = {
      {{"repair", "printing", "on"}, true, false, false},
      {{"repair", "job-offer", "on", "repair", "spelling", "on"}, false, true, true},
      {{"repair", "spelling", "on", "repair", "spelling", "off"}, false, false, false},
  };
  const Scratch scratch;
  const QString input = scratch.write("input.sna", SmallLeague().build());
  const QString saved = scratch.path("saved.sna");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operations.join(' ').toStdString());
    const CliRun edit = RunTool(QStringList{"edit", input, saved} + c.operations);
    ASSERT_EQ(edit.status, kSuccess) << edit.err.toStdString();
    const CliRun dump = RunTool({"dump", saved});
    ASSERT_EQ(dump.status, kSuccess) << dump.err.toStdString();
    const QJsonObject repairs = QJsonDocument::fromJson(dump.out.toUtf8())["repairs"].toObject();
    EXPECT_EQ(repairs["printing"].toBool(), c.printing);
    EXPECT_EQ(repairs["job_offer"].toBool(), c.jobOffer);
    EXPECT_EQ(repairs["spelling"].toBool(), c.spelling);
  }
}

}  // namespace
}  // namespace quintrell::cli::testing
