// The Quintrell Editor — the window's two layouts.
#include "window/window_layout.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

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
  menu.options1->menuAction()->setVisible(visible);
}

}  // namespace

QSize ClientSize(QSize outerSize) {
  return outerSize - kFrameAllowance;
}

void ShowSplashLayout(QMainWindow& window, const FormControls& controls, const MainMenu& menu) {
  ShowImageItems(menu, false);
  for (QLineEdit* box : BoxesOverThePicture(controls)) box->hide();
  controls.image1->show();
  SetOuterSize(window, controls.client, kSplashOuterSize);
}

void ShowEditingLayout(QMainWindow& window, const FormControls& controls, const MainMenu& menu) {
  SetOuterSize(window, controls.client, kEditingOuterSize);
  ShowImageItems(menu, true);
  controls.image1->hide();
  for (QLineEdit* box : BoxesOverThePicture(controls)) box->show();
}

}  // namespace quintrell::editor
