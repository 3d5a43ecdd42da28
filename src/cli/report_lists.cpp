// The Quintrell Editor — the report lists the tool prints: the rankings and the league tables.
#include "report_lists.h"

#include <QStringList>
#include <array>

#include "reports/league_table.h"

namespace quintrell::cli {
namespace {

// Turns a command-line word into a report and the report into the rows the window would show.
// ReportNamed makes the ReportChoice, ReportUnavailable is asked next, as RunList does, and
// OpenedRows then builds the list. ReportNamed and ReportWords draw on the same table and the same
// DivisionWord, so the words accepted and the words a refusal names stay alike.
struct NamedRankings {
  const char* word;
  RankingsMode mode;
};

constexpr std::array<NamedRankings, 3> kRankings = {{{"players", RankingsMode::kPlayers},
                                                     {"teams", RankingsMode::kTeams},
                                                     {"golden-boot", RankingsMode::kGoldenBoot}}};

QString DivisionWord(int division) {
  return QStringLiteral("division%1").arg(division);
}

}  // namespace

std::optional<ReportChoice> ReportNamed(const QString& word, bool divisions) {
  for (const NamedRankings& named : kRankings) {
    if (word == QLatin1String(named.word)) return ReportChoice{named.mode, 0};
  }
  if (!divisions) return std::nullopt;
  const auto tags = BindLeagueItems();
  for (int division = 1; division <= map::kDivisions; ++division) {
    if (word == DivisionWord(division)) {
      // Divisions count from 1 and the tags from 0, so "division1" takes tags[0]; the empty
      // rankings mark the choice as a league table.
      return ReportChoice{std::nullopt, tags[static_cast<std::size_t>(division - 1)]};
    }
  }
  return std::nullopt;
}

QString ReportWords(bool divisions) {
  QStringList words;
  for (const NamedRankings& named : kRankings) words << QLatin1String(named.word);
  if (divisions) {
    for (int division = 1; division <= map::kDivisions; ++division) {
      words << DivisionWord(division);
    }
  }
  // The last word is taken off to follow " or "; kRankings is not empty, so there is one to take.
  const QString last = words.takeLast();
  return words.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

std::optional<QString> ReportUnavailable(const Game& game, const ReportChoice& choice) {
  if (choice.rankings != RankingsMode::kGoldenBoot || GoldenBootRule(game.image)) {
    return std::nullopt;
  }
  return QStringLiteral(
             "The Golden Boot is not played for in this snapshot (the byte at 0x%1 is %2), so "
             "the window's \"Golden Boot\" button is disabled.")
      .arg(QString::number(map::kGoldenBootMarker, 16).toUpper())
      .arg(map::kGoldenBootUnavailable);
}

std::vector<ListRow> OpenedRows(const Game& game, const ReportChoice& choice,
                                const Locale& locale) {
  // A set rankings decides; divisionTag counts only without it.
  if (choice.rankings) return OpenRankingsList(game, *choice.rankings, locale).rows;
  return ShowLeagueTable(game, choice.divisionTag).rows;
}

}  // namespace quintrell::cli
