// The Quintrell Editor — the hover reports over the rankings list.
#include "hints/list_hints.h"

#include <QCheckBox>

#include "hints/hint_window.h"
#include "reports/hints.h"

namespace quintrell::editor {
namespace {

// The hint's top edge lies this far below the pointer's hot spot, clear of the arrow.
constexpr int kBelowPointer = 20;

}  // namespace

ListHints::ListHints(const QCheckBox* checkBox1, const Locale& locale, QWidget* owner)
    : QObject(owner), checkBox1_(checkBox1), locale_(locale), window_(new HintWindow(owner)) {}

void ListHints::UpdateListHint(const Game& game, const RankingsList& list, int row, int x,
                               QPoint globalPosition) {
  if (const std::optional<int> column = HoveredColumn(list.mode, x); row >= 0 && column) {
    showHint_ = checkBox1_->isChecked();
    if (std::optional<std::string> text = HoverReport(game, list, row, *column, locale_)) {
      hint_ = std::move(*text);
    }
  }
  if (!showHint_ || hint_.empty()) {
    window_->hide();
    return;
  }
  window_->showText(hint_, globalPosition + QPoint(0, kBelowPointer));
}

void ListHints::hideHint() {
  window_->hide();
}

}  // namespace quintrell::editor
