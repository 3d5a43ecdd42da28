// The Quintrell Editor — the prompts as Qt's dialogs and message boxes.
#pragma once

#include "prompts/prompts.h"

class QWidget;

namespace quintrell::editor {

/// Modal dialogs owned by the window: file dialogs that start in the folder they are given (the
/// current folder when none) with the filters of their kinds, a save dialog with the proposed
/// name selected in its name box (it gives a name without an extension that of the chosen
/// filter), an input box, the list of keys, the about box, message boxes with their icons and
/// buttons. A dialog always stands over its window: a window not shown yet (a snapshot named on the
/// command line is loaded before the window first shows) is shown first, and the window is the
/// active window again once a dialog has closed.
class QtPrompts final : public Prompts {
 public:
  /// The dialogs' owner may be set later, once the window exists.
  explicit QtPrompts(QWidget* owner = nullptr) : owner_(owner) {}
  void setOwner(QWidget* owner) { owner_ = owner; }

  [[nodiscard]] std::optional<QString> openSnapshotPath(const QString& folder) override;
  [[nodiscard]] std::optional<QString> saveSnapshotPath(SnapshotFormat loaded,
                                                        const QString& proposed) override;
  [[nodiscard]] std::optional<QString> saveTapePath(const QString& proposed) override;
  [[nodiscard]] std::optional<QString> askText(const QString& caption, const QString& prompt,
                                               const QString& proposed) override;
  [[nodiscard]] bool confirm(const QString& caption, const QString& text) override;
  void error(const QString& caption, const QString& text) override;
  void information(const QString& caption, const QString& text) override;
  [[nodiscard]] SaveChangesAnswer askSaveChanges() override;
  void showChanges(const QString& caption, const QStringList& lines,
                   const QString& emptyText) override;
  [[nodiscard]] bool confirmChanges(const QString& caption, const QStringList& lines,
                                    const QString& emptyText) override;
  [[nodiscard]] std::optional<QString> saveSpreadsheetPath() override;
  [[nodiscard]] std::optional<QString> openSpreadsheetPath() override;
  void showKeys(const QString& caption, const std::vector<KeyLine>& lines) override;
  void about(const QString& caption, const QString& text) override;

 private:
  [[nodiscard]] std::optional<QString> openPath(const char* title, const QStringList& filters,
                                                const QString& folder);
  [[nodiscard]] std::optional<QString> savePath(const char* title, const QStringList& filters,
                                                const QString& proposed);
  [[nodiscard]] bool changesWindow(const QString& caption, const QStringList& lines,
                                   const QString& emptyText, bool offerApply);
  [[nodiscard]] QWidget* shownOwner() const;

  QWidget* owner_;
};

}  // namespace quintrell::editor
