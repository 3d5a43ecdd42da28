// The Quintrell Editor — the list of clubs a player can be transferred to.
#include "transfers/destination_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "text_codec.h"
#include "window/key_filter.h"

namespace quintrell::editor {

DestinationList::DestinationList(QWidget* client) : QListWidget(client) {
  setObjectName(QStringLiteral("DestinationList"));
  setGeometry(8, 8, 305, 516);
  setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this, &DestinationList::picked);
}

void DestinationList::showLines(const std::vector<std::string>& lines) {
  clear();
  for (const std::string& line : lines) addItem(FromCp1252(line));
  show();
  raise();
}

void DestinationList::keyPressEvent(QKeyEvent* event) {
  if (TypedCharacters(*event)) {
    event->accept();
    emit characterTyped();
    return;
  }
  if (HasCommandModifier(*event) && !event->text().isEmpty()) {
    QKeyEvent plain = WithoutText(*event);
    QListWidget::keyPressEvent(&plain);
    event->setAccepted(plain.isAccepted());
    return;
  }
  QListWidget::keyPressEvent(event);
}

void DestinationList::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only the left button's double click picks; another button's second press is a press.
  if (event->button() == Qt::LeftButton) {
    QListWidget::mouseDoubleClickEvent(event);
  } else {
    QListWidget::mousePressEvent(event);
  }
}

}  // namespace quintrell::editor
