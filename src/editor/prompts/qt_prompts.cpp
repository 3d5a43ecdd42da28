// The Quintrell Editor — the prompts as Qt's dialogs and message boxes.
#include "prompts/qt_prompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

#include "prompts/file_filters.h"

namespace quintrell::editor {
namespace {

std::optional<QString> FirstSelected(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.first();
}

}  // namespace

QWidget* QtPrompts::shownOwner() const {
  if (owner_ != nullptr && !owner_->isVisible()) owner_->show();
  return owner_;
}

std::optional<QString> QtPrompts::openSnapshotPath() {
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
  QFileDialog dialog(shownOwner(), QString::fromLatin1(title), QStringLiteral("."));
  dialog.setNameFilters(filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(SuffixOfFilter(filters.first()));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOfFilter(filter)); });
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  return FirstSelected(dialog);
}

std::optional<QString> QtPrompts::askText(const QString& caption, const QString& prompt,
                                          const QString& proposed) {
  bool ok = false;
  QString text =
      QInputDialog::getText(shownOwner(), caption, prompt, QLineEdit::Normal, proposed, &ok);
  if (!ok) return std::nullopt;
  return text;
}

bool QtPrompts::confirm(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                  shownOwner());
  return box.exec() == QMessageBox::Ok;
}

void QtPrompts::error(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, shownOwner());
  box.exec();
}

void QtPrompts::information(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, shownOwner());
  box.exec();
}

}  // namespace quintrell::editor
