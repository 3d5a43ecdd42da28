// The Quintrell Editor — the prompts as Qt's dialogs and message boxes.
#include "prompts/qt_prompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "prompts/file_filters.h"

namespace quintrell::editor {
namespace {

// Puts the editor's questions and messages as modal Qt dialogs and turns their outcome into plain
// values, with nullopt, false or kCancel for a cancelled question. A prompt method first creates
// an ActiveAgain and then its dialog with shownOwner() as parent, so the window is visible before
// the dialog opens. Locals are destroyed in reverse order, so the window is activated once the
// dialog is gone. The file dialogs end in FirstSelected, which passes on a single path.
std::optional<QString> FirstSelected(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.first();
}

// Gives the window back the activation when a dialog closes. Without a window manager nothing
// else does, and the window's shortcuts would stay dead until it is clicked.
class ActiveAgain {
 public:
  explicit ActiveAgain(QWidget* window) : window_(window) {}
  ~ActiveAgain() {
    if (window_ != nullptr && window_->isVisible()) window_->activateWindow();
  }
  ActiveAgain(const ActiveAgain&) = delete;
  ActiveAgain& operator=(const ActiveAgain&) = delete;

 private:
  // The window may be deleted while the dialog's event loop runs; the QPointer then turns null and
  // the destructor leaves it alone.
  QPointer<QWidget> window_;
};

}  // namespace

// A null owner is passed on as it is and gives a dialog without a parent.
QWidget* QtPrompts::shownOwner() const {
  if (owner_ != nullptr && !owner_->isVisible()) owner_->show();
  return owner_;
}

std::optional<QString> QtPrompts::openSnapshotPath() {
  const ActiveAgain active(owner_);
  QFileDialog dialog(shownOwner(), QString::fromLatin1(dialog::kOpenSnapshotTitle),
                     QStringLiteral("."));
  dialog.setNameFilters(OpenSnapshotFilters());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return FirstSelected(dialog);
}

std::optional<QString> QtPrompts::saveSnapshotPath(SnapshotFormat loaded) {
  return savePath(dialog::kSaveSnapshotTitle, SaveSnapshotFilters(loaded));
}

std::optional<QString> QtPrompts::saveTapePath() {
  return savePath(dialog::kSaveTapeTitle, TapeFilters());
}

std::optional<QString> QtPrompts::savePath(const char* title, const QStringList& filters) {
  const ActiveAgain active(owner_);
  QFileDialog dialog(shownOwner(), QString::fromLatin1(title), QStringLiteral("."));
  dialog.setNameFilters(filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // filterSelected reports a later choice, not the filter the dialog starts with, so the first
  // filter's suffix is set by hand. That needs `filters` to hold at least one entry.
  dialog.setDefaultSuffix(SuffixOfFilter(filters.first()));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOfFilter(filter)); });
  // The name of an existing file is accepted without a question from the dialog.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  return FirstSelected(dialog);
}

std::optional<QString> QtPrompts::askText(const QString& caption, const QString& prompt,
                                          const QString& proposed) {
  const ActiveAgain active(owner_);
  bool ok = false;
  QString text =
      QInputDialog::getText(shownOwner(), caption, prompt, QLineEdit::Normal, proposed, &ok);
  // An empty text confirmed with OK comes back as an empty string, distinct from the nullopt of
  // Cancel.
  if (!ok) return std::nullopt;
  return text;
}

bool QtPrompts::confirm(const QString& caption, const QString& text) {
  const ActiveAgain active(owner_);
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                  shownOwner());
  return box.exec() == QMessageBox::Ok;
}

void QtPrompts::error(const QString& caption, const QString& text) {
  const ActiveAgain active(owner_);
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, shownOwner());
  box.exec();
}

void QtPrompts::information(const QString& caption, const QString& text) {
  const ActiveAgain active(owner_);
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, shownOwner());
  box.exec();
}

SaveChangesAnswer QtPrompts::askSaveChanges() {
  const ActiveAgain active(owner_);
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(dialog::kSaveChangesCaption),
                  QString::fromLatin1(dialog::kSaveChangesText),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, shownOwner());
  box.setDefaultButton(QMessageBox::Save);
  // Escape and the close button count as Cancel, which the default branch below turns into
  // kCancel.
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChangesAnswer::kSave;
    case QMessageBox::Discard:
      return SaveChangesAnswer::kDiscard;
    default:
      return SaveChangesAnswer::kCancel;
  }
}

}  // namespace quintrell::editor
