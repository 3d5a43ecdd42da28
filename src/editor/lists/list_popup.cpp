// The Quintrell Editor — the pop-up menu of the report lists: "Copy" and "Select All".
#include "lists/list_popup.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "lists/report_list_view.h"
#include "reports/report_list.h"
#include "text_codec.h"
#include "window/access_keys.h"

namespace quintrell::editor {

// Offers Copy and Select All for two report lists through one menu. Each action asks actedOn for
// its list when it is chosen, not when the menu opens, so the menu keeps no note of the list it
// was opened on.
ListPopup::ListPopup(QMenu* popupMenu1, QObject* parent)
    : QObject(parent), popupMenu1_(popupMenu1) {}

void ListPopup::ShowListPopup(QPoint globalPosition) {
  // The same menu is filled at each showing; without this the two items would pile up.
  popupMenu1_->clear();
  popupMenu1_->addAction(QStringLiteral("Copy"), this, &ListPopup::CopySelectedRows);
  popupMenu1_->addAction(QStringLiteral("Select All"), this, &ListPopup::SelectAllRows);
  AssignAccessKeys(popupMenu1_, nullptr);
  popupMenu1_->popup(globalPosition);
}

// The league table is returned even while hidden, and the result is null if it was not set or has
// been destroyed, so callers test it.
ReportListView* ListPopup::actedOn() const {
  if (rankingsList_ && rankingsList_->isVisible()) return rankingsList_;
  return leagueTableView_;
}

void ListPopup::CopySelectedRows() {
  const ReportListView* list = actedOn();
  if (list == nullptr) return;
  const std::vector<int> selected = list->selectedRows();
  const std::optional<std::string> text = quintrell::CopySelectedRows(list->rows(), selected);
  if (text) QGuiApplication::clipboard()->setText(FromCp1252(*text));
}

void ListPopup::SelectAllRows() {
  ReportListView* list = actedOn();
  if (list == nullptr) return;
  list->selectRows(quintrell::SelectAllRows(list->rows()));
}

}  // namespace quintrell::editor
