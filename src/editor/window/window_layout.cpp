// The Quintrell Editor — the window's two layouts.
#include "window/window_layout.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include "window/form_controls.h"
#include "window/main_menu.h"

namespace quintrell::editor {
namespace {

void SetOuterSize(QMainWindow& window, QWidget* client, QSize outerSize) {
  const QSize clientSize = ClientSize(outerSize);
  client->setFixedSize(clientSize);
  const int menuHeight = window.menuBar()->sizeHint().height();
  window.setFixedSize(clientSize.width(), clientSize.height() + menuHeight);
}

void ShowImageItems(const MainMenu& menu, bool visible) {
  menu.saveSnapshot1->setVisible(visible);
  menu.saveDataTape1->setVisible(visible);
  menu.exportSpreadsheet1->setVisible(visible);
  menu.importSpreadsheet1->setVisible(visible);
  // The splash layout's File menu is "Load Snapshot" and "Exit" alone, with no line between.
  for (QAction* item : menu.file1->actions()) {
    if (item->isSeparator()) item->setVisible(visible);
  }
  menu.editMenu1->menuAction()->setVisible(visible);
  menu.options1->menuAction()->setVisible(visible);
}

// In the splash layout the controls beyond the picture lie outside the small window but would
// still take the keyboard (Tab, typing, the space bar); they are kept out of the focus chain
// until an image is loaded, so that only "Load Snapshot" and "Exit" can be reached.
constexpr const char* kEditingFocusPolicy = "editingFocusPolicy";

void KeepKeyboardOut(const FormControls& controls) {
  for (QWidget* widget : controls.client->findChildren<QWidget*>()) {
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    widget->setProperty(kEditingFocusPolicy, static_cast<int>(widget->focusPolicy()));
    widget->setFocusPolicy(Qt::NoFocus);
    widget->clearFocus();
  }
}

void LetKeyboardIn(const FormControls& controls) {
  for (QWidget* widget : controls.client->findChildren<QWidget*>()) {
    const QVariant policy = widget->property(kEditingFocusPolicy);
    if (!policy.isValid()) continue;
    widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy.toInt()));
    widget->setProperty(kEditingFocusPolicy, QVariant());
  }
}

}  // namespace

QSize ClientSize(QSize outerSize) {
  return outerSize - kFrameAllowance;
}

void ShowSplashLayout(QMainWindow& window, const FormControls& controls, const MainMenu& menu) {
  ShowImageItems(menu, false);
  for (QLineEdit* box : BoxesOverThePicture(controls)) box->hide();
  controls.image1->show();
  KeepKeyboardOut(controls);
  SetOuterSize(window, controls.client, kSplashOuterSize);
}

void ShowEditingLayout(QMainWindow& window, const FormControls& controls, const MainMenu& menu) {
  SetOuterSize(window, controls.client, kEditingOuterSize);
  ShowImageItems(menu, true);
  controls.image1->hide();
  for (QLineEdit* box : BoxesOverThePicture(controls)) box->show();
  LetKeyboardIn(controls);
}

}  // namespace quintrell::editor
