// The Quintrell Editor — the report lists the tool prints: the rankings and the league tables.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "game.h"
#include "reports/rankings.h"
#include "user_locale.h"

namespace quintrell::cli {

/// A list as the window opens it: one of the three rankings, or the league table of the
/// division whose tag is `divisionTag`.
struct ReportChoice {
  std::optional<RankingsMode> rankings;
  int divisionTag = 0;
};

/// "players", "teams" and "golden-boot", and with `divisions` also "division1".."division3";
/// nullopt for any other word.
[[nodiscard]] std::optional<ReportChoice> ReportNamed(const QString& word, bool divisions);

/// The words ReportNamed takes, for a refusal: "players, teams or golden-boot".
[[nodiscard]] QString ReportWords(bool divisions);

/// Why the window could not open the list, or nullopt when it can: the "Golden Boot" button is
/// disabled in a snapshot whose marker says the Golden Boot is not played for.
[[nodiscard]] std::optional<QString> ReportUnavailable(const Game& game,
                                                       const ReportChoice& choice);

/// The rows of the list as it stands right after it is opened, in display order.
[[nodiscard]] std::vector<ListRow> OpenedRows(const Game& game, const ReportChoice& choice,
                                              const Locale& locale);

}  // namespace quintrell::cli
