// The Quintrell Editor — the Colours menu: ink and paper of the report lists' two stripes.
#pragma once

#include <QObject>

#include "reports/stripe_colours.h"

namespace quintrell::editor {

struct MainMenu;

/// The forty items of Options › Colours (Off1..White4) over the core's StripeColours. Each item
/// changes its own submenu's setting through the core and then shows that submenu's check
/// marks as the core left them: the items never check themselves. Both report lists ask it for
/// the colours of a row by the row's display position.
class StripeMenus final : public QObject {
  Q_OBJECT

 public:
  /// Makes the forty items able to carry a check mark and connects their clicks.
  explicit StripeMenus(const MainMenu& menu, QObject* parent = nullptr);

  /// The load-time step: the defaults (bright cyan paper for stripe 1, every other colour Off).
  void ResetStripeMenus();
  /// The click of one item, `Green4Click` being StripeItemClick(kStripe2Paper, kGreen).
  void StripeItemClick(StripeMenu menu, StripeItem item);

  /// The colours of the row at display position k, for a list about to draw it.
  [[nodiscard]] RowColours DrawStripedRow(int k) const;
  [[nodiscard]] const StripeColours& colours() const { return colours_; }

 private:
  void showMarks(StripeMenu menu);

  const MainMenu& menu_;
  StripeColours colours_;
};

}  // namespace quintrell::editor
