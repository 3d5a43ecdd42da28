// The Quintrell Editor — a picture of the player rankings with a scout report, for the
// documentation.
#include "form/rankings_screenshot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "form/tform1.h"
#include "hints/hint_window.h"
#include "lists/report_list_view.h"

namespace quintrell::editor {
namespace {

// Makes the picture by driving the real window: it clicks the button that opens the rankings,
// sends the list a made-up mouse movement so that the hint appears, then grabs the window and
// paints the hint over it. Events are processed between these steps so that each takes effect
// before the next relies on it.
constexpr int kNameColumn = 4;

}  // namespace

bool SaveRankingsScreenshot(TForm1& form, const QString& path, int row) {
  if (!form.state().game) return false;
  form.controls().button[3]->click();
  auto* list = form.findChild<ReportListView*>(QStringLiteral("RankingsList"));
  if (list == nullptr || row >= list->model()->rowCount()) return false;
  QApplication::processEvents();
  const QRect name = list->visualRect(list->model()->index(row, kNameColumn));
  const QPoint at(name.left() + 12, name.center().y());
  QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &move);
  QApplication::processEvents();

  QPixmap picture = form.grab();
  // The hint is a top-level window, so grabbing the form leaves it out; its screen position is
  // mapped back into the form.
  if (auto* hint = form.findChild<HintWindow*>(QStringLiteral("HintWindow"));
      hint != nullptr && hint->isVisible()) {
    QPainter painter(&picture);
    painter.drawPixmap(form.mapFromGlobal(hint->pos()), hint->grab());
  }
  return picture.save(path, "PNG");
}

}  // namespace quintrell::editor
