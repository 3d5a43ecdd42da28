// The Quintrell Editor — the prompts as Qt's dialogs and message boxes.
#include "prompts/qt_prompts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "prompts/file_filters.h"

namespace quintrell::editor {
namespace {

// Answers the window's prompts with modal Qt dialogs that block until the user has chosen. The
// file prompts go through openPath or savePath and end in FirstSelected, which turns a cancelled
// dialog into nullopt; both lists of changes go through changesWindow. Each dialog is bracketed
// the same way: ActiveAgain is constructed first, then shownOwner supplies a visible parent, and
// the activation returns to the owner after the dialog is gone. The owner is the only state the
// prompts share.
std::optional<QString> FirstSelected(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.first();
}

// The folder a dialog opens in: the current one when none is given.
QString FolderOr(const QString& folder) {
  return folder.isEmpty() ? QStringLiteral(".") : folder;
}

// Opens the save dialog in the proposed file's folder with its name in the name box, selected,
// so that Return takes it and typing replaces it.
void Propose(QFileDialog& dialog, const QString& proposed) {
  // With nothing proposed the dialog keeps the folder savePath gave it and an empty name box.
  if (proposed.isEmpty()) return;
  const QFileInfo file(proposed);
  // "/games/cup.sna" opens "/games" with "cup.sna" as the name; a relative path is resolved
  // against the current folder.
  dialog.setDirectory(file.absolutePath());
  dialog.selectFile(file.fileName());
  // The zero timer fires only once exec() runs the event loop, so the focus and selection are set
  // after the dialog has started up. The dialog is also the timer's context object: if it is
  // destroyed first the call is dropped, which keeps the captured reference valid.
  QTimer::singleShot(0, &dialog, [&dialog] {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The box is found by its object name inside Qt's own dialog widget; where there is none, the
    // name stays as selectFile left it.
    if (name == nullptr) return;
    name->setFocus(Qt::OtherFocusReason);
    name->selectAll();
  });
}

// Gives the window back the activation when a dialog closes. Without a window manager nothing
// else does, and the window's shortcuts would stay dead until it is clicked.
class ActiveAgain {
 public:
  explicit ActiveAgain(QWidget* window) : window_(window) {}
  // Visibility is tested here and not in the constructor, because shownOwner may show the window
  // in between.
  ~ActiveAgain() {
    if (window_ != nullptr && window_->isVisible()) window_->activateWindow();
  }
  ActiveAgain(const ActiveAgain&) = delete;
  ActiveAgain& operator=(const ActiveAgain&) = delete;

 private:
  // Becomes null if the window is destroyed while the dialog is open, so the destructor never
  // touches a dead widget.
  QPointer<QWidget> window_;
};

}  // namespace

// A prompt can come before the window first shows, as when main loads a snapshot named on the
// command line. Without an owner the dialog simply gets no parent.
QWidget* QtPrompts::shownOwner() const {
  if (owner_ != nullptr && !owner_->isVisible()) owner_->show();
  return owner_;
}

std::optional<QString> QtPrompts::openSnapshotPath(const QString& folder) {
  return openPath(dialog::kOpenSnapshotTitle, OpenSnapshotFilters(), folder);
}

std::optional<QString> QtPrompts::openSpreadsheetPath() {
  return openPath(dialog::kImportSpreadsheetTitle, SpreadsheetFilters(), {});
}

std::optional<QString> QtPrompts::saveSpreadsheetPath() {
  return savePath(dialog::kExportSpreadsheetTitle, SpreadsheetFilters(), {});
}

std::optional<QString> QtPrompts::openPath(const char* title, const QStringList& filters,
                                           const QString& folder) {
  // Must stand before the dialog: locals are destroyed in reverse order, so the window is
  // activated only after the dialog has gone.
  const ActiveAgain active(owner_);
  QFileDialog dialog(shownOwner(), QString::fromLatin1(title), FolderOr(folder));
  dialog.setNameFilters(filters);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return FirstSelected(dialog);
}

std::optional<QString> QtPrompts::saveSnapshotPath(SnapshotFormat loaded, const QString& proposed) {
  return savePath(dialog::kSaveSnapshotTitle, SaveSnapshotFilters(loaded), proposed);
}

std::optional<QString> QtPrompts::saveTapePath(const QString& proposed) {
  return savePath(dialog::kSaveTapeTitle, TapeFilters(), proposed);
}

std::optional<QString> QtPrompts::savePath(const char* title, const QStringList& filters,
                                           const QString& proposed) {
  const ActiveAgain active(owner_);
  QFileDialog dialog(shownOwner(), QString::fromLatin1(title), QStringLiteral("."));
  dialog.setNameFilters(filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // filterSelected reports only later choices, so the suffix of the initially chosen filter is set
  // by hand: "Z80 Snapshots (*.z80)" gives "z80". This needs a list with at least one filter.
  dialog.setDefaultSuffix(SuffixOfFilter(filters.first()));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOfFilter(filter)); });
  // The name of an existing file is returned without a question, so callers have to expect one.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  Propose(dialog, proposed);
  return FirstSelected(dialog);
}

std::optional<QString> QtPrompts::askText(const QString& caption, const QString& prompt,
                                          const QString& proposed) {
  const ActiveAgain active(owner_);
  bool ok = false;
  QString text =
      QInputDialog::getText(shownOwner(), caption, prompt, QLineEdit::Normal, proposed, &ok);
  // getText returns an empty string for Cancel too; only `ok` tells that apart from an empty text
  // accepted with OK.
  if (!ok) return std::nullopt;
  return text;
}

bool QtPrompts::confirm(const QString& caption, const QString& text) {
  const ActiveAgain active(owner_);
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                  shownOwner());
  // Escape or closing the box counts as Cancel, hence false.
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
  // The caption ends in U+2026, which Latin-1 lacks, so it is read as UTF-8, unlike the other
  // fixed texts.
  QPushButton* show =
      box.addButton(QString::fromUtf8(dialog::kShowChangesButton), QMessageBox::ActionRole);
  show->setObjectName(QStringLiteral("ShowChanges"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  // Compared first because an added button has no standard value: the switch below would see
  // NoButton and answer kCancel.
  if (box.clickedButton() == show) return SaveChangesAnswer::kShowChanges;
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Save:
      return SaveChangesAnswer::kSave;
    case QMessageBox::Discard:
      return SaveChangesAnswer::kDiscard;
    default:
      return SaveChangesAnswer::kCancel;
  }
}

void QtPrompts::showChanges(const QString& caption, const QStringList& lines,
                            const QString& emptyText) {
  (void)changesWindow(caption, lines, emptyText, false);
}

bool QtPrompts::confirmChanges(const QString& caption, const QStringList& lines,
                               const QString& emptyText) {
  return changesWindow(caption, lines, emptyText, true);
}

// Only Apply carries the accept role, so the result is true for Apply alone; with `offerApply`
// false the window has just Close and the result is false.
bool QtPrompts::changesWindow(const QString& caption, const QStringList& lines,
                              const QString& emptyText, bool offerApply) {
  const ActiveAgain active(owner_);
  QDialog window(shownOwner());
  window.setObjectName(QStringLiteral("ChangesWindow"));
  window.setWindowTitle(caption);
  auto* list = new QPlainTextEdit(&window);
  list->setObjectName(QStringLiteral("ChangesList"));
  list->setReadOnly(true);
  // Keeps each change on one line, however long; the list scrolls sideways instead.
  list->setLineWrapMode(QPlainTextEdit::NoWrap);
  list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  list->setPlainText(lines.isEmpty() ? emptyText : lines.join(QLatin1Char('\n')));
  auto* buttons = new QDialogButtonBox(&window);
  if (offerApply) {
    buttons->addButton(QString::fromLatin1(dialog::kApplyButton), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
  } else {
    buttons->addButton(QDialogButtonBox::Close)->setDefault(true);
  }
  QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);
  // Both Cancel and Close have the reject role, so this one connection serves either set of
  // buttons.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(list);
  layout->addWidget(buttons);
  window.resize(640, 360);
  return window.exec() == QDialog::Accepted;
}

void QtPrompts::showKeys(const QString& caption, const std::vector<KeyLine>& lines) {
  const ActiveAgain active(owner_);
  QDialog dialog(shownOwner());
  dialog.setObjectName(QStringLiteral("KeysDialog"));
  dialog.setWindowTitle(caption);
  auto* table = new QTableWidget(static_cast<int>(lines.size()), 2, &dialog);
  table->setHorizontalHeaderLabels({QStringLiteral("Keys"), QStringLiteral("Does")});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
    const KeyLine& line = lines[static_cast<std::size_t>(row)];
    // The table takes ownership of its items, and the dialog owns the table, so nothing is deleted
    // by hand.
    table->setItem(row, 0, new QTableWidgetItem(line.first));
    table->setItem(row, 1, new QTableWidgetItem(line.second));
  }
  // The keys as wide as the widest; what they do wraps within the rest of the dialog.
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // Rows grow to the height of their wrapped text; with a fixed height the later lines of a long
  // description would be cut off.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->setWordWrap(true);
  // The stretched second column always fills the remaining width, so there is nothing to scroll to
  // sideways.
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(table);
  layout->addWidget(buttons);
  dialog.resize(520, 420);
  dialog.exec();
}

void QtPrompts::about(const QString& caption, const QString& text) {
  const ActiveAgain active(owner_);
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, shownOwner());
  // The box sets no icon of its own, so Qt falls back to the one main gave the application. If
  // that is null too, the text stands alone.
  const QIcon icon = box.windowIcon();
  if (!icon.isNull()) box.setIconPixmap(icon.pixmap(64, 64));
  box.exec();
}

}  // namespace quintrell::editor
