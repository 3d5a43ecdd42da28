// The Quintrell Editor — the prompts as Qt's dialogs and message boxes.
#include "prompts/qt_prompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace quintrell::editor {
namespace {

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
  QPointer<QWidget> window_;
};

}  // namespace

QWidget* QtPrompts::shownOwner() const {
  if (owner_ != nullptr && !owner_->isVisible()) owner_->show();
  return owner_;
}

std::optional<QString> QtPrompts::openSnapshotPath() {
  const ActiveAgain active(owner_);
  QFileDialog dialog(shownOwner(), QString::fromLatin1(dialog::kOpenSnapshotTitle),
                     QStringLiteral("."), QString::fromLatin1(dialog::kSnapshotFilter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return FirstSelected(dialog);
}

std::optional<QString> QtPrompts::saveSnapshotPath() {
  return savePath(dialog::kSaveSnapshotTitle, dialog::kSnapshotFilter, "sna");
}

std::optional<QString> QtPrompts::saveTapePath() {
  return savePath(dialog::kSaveTapeTitle, dialog::kTapeFilter, "tap");
}

std::optional<QString> QtPrompts::savePath(const char* title, const char* filter,
                                           const char* suffix) {
  const ActiveAgain active(owner_);
  QFileDialog dialog(shownOwner(), QString::fromLatin1(title), QStringLiteral("."),
                     QString::fromLatin1(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromLatin1(suffix));
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  return FirstSelected(dialog);
}

std::optional<QString> QtPrompts::askText(const QString& caption, const QString& prompt,
                                          const QString& proposed) {
  const ActiveAgain active(owner_);
  bool ok = false;
  QString text =
      QInputDialog::getText(shownOwner(), caption, prompt, QLineEdit::Normal, proposed, &ok);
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
