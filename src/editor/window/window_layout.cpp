// The Quintrell Editor — the window's two layouts.
#include "window/window_layout.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <utility>
#include <vector>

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
// until an image is loaded, so that only "Load Snapshot" and "Exit" can be reached. The focus
// policies taken from them are kept by a child of the client area, each with a guard on its
// control, so that a control destroyed in between (or another made where it was) is left alone.
constexpr auto kKeptFocusPolicies = QLatin1String("keptFocusPolicies");

class KeptFocusPolicies final : public QObject {
 public:
  explicit KeptFocusPolicies(QObject* parent) : QObject(parent) {
    setObjectName(kKeptFocusPolicies);
  }
  std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> policies;
};

KeptFocusPolicies* KeptPolicies(const FormControls& controls) {
  return static_cast<KeptFocusPolicies*>(
      controls.client->findChild<QObject*>(kKeptFocusPolicies, Qt::FindDirectChildrenOnly));
}

void KeepKeyboardOut(const FormControls& controls) {
  KeptFocusPolicies* kept = KeptPolicies(controls);
  if (kept == nullptr) kept = new KeptFocusPolicies(controls.client);
  for (QWidget* widget : controls.client->findChildren<QWidget*>()) {
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    kept->policies.emplace_back(widget, widget->focusPolicy());
    widget->setFocusPolicy(Qt::NoFocus);
    widget->clearFocus();
  }
}

void LetKeyboardIn(const FormControls& controls) {
  KeptFocusPolicies* kept = KeptPolicies(controls);
  if (kept == nullptr) return;
  for (const auto& [widget, policy] : kept->policies) {
    if (widget && controls.client->isAncestorOf(widget)) widget->setFocusPolicy(policy);
  }
  delete kept;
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
