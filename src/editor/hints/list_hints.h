// The Quintrell Editor — the hover reports over the rankings list.
#pragma once

#include <QObject>
#include <QPoint>
#include <string>

#include "game.h"
#include "reports/rankings.h"
#include "user_locale.h"

class QCheckBox;

namespace quintrell::editor {

class HintWindow;

/// The rankings list's hint: its text, built by the core for the cell under the pointer at
/// every movement, and whether it is shown, which follows the "Hints" box. Over no cell the
/// text keeps its last value and is shown at the pointer again.
class ListHints final : public QObject {
  Q_OBJECT

 public:
  /// The hint window belongs to `owner`; `checkBox1` is the "Hints" box.
  ListHints(const QCheckBox* checkBox1, const Locale& locale, QWidget* owner);

  /// The pointer at horizontal position `x` of the list, over display row `row` (-1 for none),
  /// at `globalPosition` on the screen.
  void UpdateListHint(const Game& game, const RankingsList& list, int row, int x,
                      QPoint globalPosition);
  /// The hint window goes away (the pointer left the list, or the list closed).
  void hideHint();

  /// The hint text (Windows-1252, lines separated by CR).
  [[nodiscard]] const std::string& hint() const { return hint_; }
  [[nodiscard]] HintWindow* window() const { return window_; }

 private:
  const QCheckBox* checkBox1_;
  const Locale& locale_;
  HintWindow* window_;
  std::string hint_;
  bool showHint_ = false;
};

}  // namespace quintrell::editor
