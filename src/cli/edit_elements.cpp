// The Quintrell Editor — `quintrell edit`: the wage and valuation elements of a division.
#include "edit_apply.h"
#include "editing/elements.h"
#include "editing/limits.h"
#include "reports/team_view.h"

namespace quintrell::cli {
namespace {

QString Bounds(const char* arrows, const ArrowState& state, int scale, const QString& value) {
  return QStringLiteral("the %1 arrows of this element reach only %2..%3, not \"%4\"")
      .arg(QLatin1String(arrows))
      .arg(state.min * scale)
      .arg(state.max * scale)
      .arg(value);
}

}  // namespace

// The arrows are bounded by the neighbouring elements as the group shows them for the
// division; clicking them until they reach VALUE leaves VALUE stored. A wage element enters
// the league totals, which the window then computes again.
Applied ApplyWageElement(EditSession& session, Arguments args) {
  Game& game = session.game;
  const int division = args[0].number;
  const int k = args[1].number;
  const QString& value = args[2].text;
  const ArrowState arrows =
      ShowElementGroup(game.image, division).wageArrows[static_cast<std::size_t>(k)];
  const std::optional<int> position = WholeNumberIn(value, arrows.min, arrows.max);
  if (!position) return Bounds("wage", arrows, 1, value);
  if (!SetWageElement(game, division, k, *position)) {
    return QStringLiteral("%1 is outside %2").arg(*position).arg(RangeText(limits::kWageArrows));
  }
  RecomputeLeagueTotals(game);
  return std::nullopt;
}

Applied ApplyValuationElement(EditSession& session, Arguments args) {
  Game& game = session.game;
  const int division = args[0].number;
  const int k = args[1].number;
  const QString& value = args[2].text;
  const ArrowState arrows =
      ShowElementGroup(game.image, division).valuationArrows[static_cast<std::size_t>(k)];
  const std::optional<int> stored = WholeNumberIn(value, arrows.min * limits::kValuationStep,
                                                  arrows.max * limits::kValuationStep);
  if (!stored) return Bounds("valuation", arrows, limits::kValuationStep, value);
  if (*stored % limits::kValuationStep != 0) {
    return QStringLiteral("%1 is not a multiple of %2, which the valuation arrows store")
        .arg(*stored)
        .arg(limits::kValuationStep);
  }
  if (!SetValuationElement(game, division, k, *stored / limits::kValuationStep)) {
    constexpr ValueRange kStored{limits::kValuationStep * limits::kValuationArrows.first,
                                 limits::kValuationStep * limits::kValuationArrows.last};
    return QStringLiteral("%1 is outside %2").arg(*stored).arg(RangeText(kStored));
  }
  return std::nullopt;
}

}  // namespace quintrell::cli
