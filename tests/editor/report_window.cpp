// The Quintrell Editor — driving the report lists of the real window: buttons, headers, rows,
// the pop-up menu.
#include "report_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include "text_codec.h"

namespace quintrell::editor {

// Turns test requests into real mouse events on the report lists and reads their cells back as
// plain text. Clicks go to the viewport of the list or its header, at points worked out from the
// current layout, so the list must be laid out first. The ASSERT checks end only the helper they
// stand in; a caller that needs the result must check for itself.
void ReportWindowTest::open(int buttonNumber) {
  QTest::mouseClick(button(buttonNumber), Qt::LeftButton);
  ASSERT_TRUE(isOpen(rankings()));
}

QPoint ReportWindowTest::rowPoint(const ReportListView* list, int row, int column) {
  return list->visualRect(list->model()->index(row, column)).center();
}

void ReportWindowTest::clickHeader(ReportListView* list, int column) {
  QHeaderView* header = list->header();
  // The section's position already allows for horizontal scrolling; half its width keeps the click
  // away from the edges, where a drag would resize it.
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

void ReportWindowTest::popupChooseAt(ReportListView* list, QPoint at, const QString& item) {
  QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
  QMenu* menu = popupMenu();
  ASSERT_TRUE(menu->isVisible());
  for (QAction* action : menu->actions()) {
    // Menu texts may carry an access key mark, so it is taken off before comparing with the plain
    // name.
    if (WithoutAccessKey(action->text()) != item) continue;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    ASSERT_FALSE(menu->isVisible());
    return;
  }
  FAIL() << "no item " << item.toStdString();
}

std::vector<std::vector<QString>> ReportWindowTest::shownRows(const ReportListView* list) {
  std::vector<std::vector<QString>> rows;
  for (int i = 0; i < rowCount(list); ++i) {
    std::vector<QString> cells;
    for (int c = 0; c < columnCount(list); ++c) cells.push_back(cell(list, i, c));
    rows.push_back(cells);
  }
  return rows;
}

std::vector<std::vector<QString>> ReportWindowTest::asShown(const std::vector<ListRow>& rows) {
  std::vector<std::vector<QString>> shown;
  for (const ListRow& row : rows) {
    // The caption fills column 0 and the sub-items follow from column 1, the cell order that
    // shownRows reads.
    std::vector<QString> cells{FromCp1252(row.caption)};
    for (const std::string& item : row.subItems) cells.push_back(FromCp1252(item));
    shown.push_back(cells);
  }
  return shown;
}

}  // namespace quintrell::editor
