// The Quintrell Editor — prompts answered from a script, for tests and benchmarks.
#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "prompts/prompts.h"

namespace quintrell::editor {

/// Answers every question from a queue given beforehand and records everything asked or shown.
/// A question whose kind does not match the next answer, or that finds the queue empty, is
/// recorded in `unexpected` and answered with Cancel.
class ScriptedPrompts final : public Prompts {
 public:
  enum class Kind {
    kOpenSnapshot,
    kSaveSnapshot,
    kSaveTape,
    kText,
    kConfirm,
    kError,
    kInformation,
    kSaveChanges,
    kChanges,         // the list of changes with Close: nothing to answer
    kConfirmChanges,  // the list of changes with Apply and Cancel
    kSaveSpreadsheet,
    kOpenSpreadsheet,
    kKeys,
    kAbout
  };

  /// One question or message, as the window put it.
  struct Asked {
    Kind kind;
    QString caption;
    /// The message, the input box's prompt, a file dialog's filters (";;"), a list of changes
    /// as shown, its lines joined by "\n" (the empty list's text when it has none), or the list
    /// of keys (a line each, the keys and what they do separated by a tab).
    QString text;
    /// The input box's proposed text, the open dialog's folder or a save dialog's proposed path.
    QString proposed;
  };

 public:  // the script
  ScriptedPrompts& choosePath(Kind dialog, const QString& path);
  ScriptedPrompts& cancel(Kind question);
  ScriptedPrompts& enterText(const QString& text);
  ScriptedPrompts& answerConfirm(bool ok);
  ScriptedPrompts& answerSaveChanges(SaveChangesAnswer answer);
  /// Apply (true) or Cancel for the next list of changes that asks.
  ScriptedPrompts& answerChanges(bool apply);

 public:  // what happened
  [[nodiscard]] const std::vector<Asked>& asked() const { return asked_; }
  [[nodiscard]] const std::vector<Kind>& unexpected() const { return unexpected_; }
  [[nodiscard]] std::size_t unanswered() const { return answers_.size(); }
  /// Forgets what was asked (the script stays).
  void clearRecord();

 public:  // Prompts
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
  struct Answer {
    Kind kind;
    bool ok;       // false: Cancel
    QString text;  // the path or text given
    SaveChangesAnswer choice = SaveChangesAnswer::kCancel;
  };
  [[nodiscard]] std::optional<QString> answer(Asked asked);

  std::deque<Answer> answers_;
  std::vector<Asked> asked_;
  std::vector<Kind> unexpected_;
};

}  // namespace quintrell::editor
