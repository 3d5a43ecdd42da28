// The Quintrell Editor — every dialog and message box the window shows.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "files/save_names.h"

namespace quintrell::editor {

/// The answers to the question about unsaved changes; kShowChanges asks to see them first.
enum class SaveChangesAnswer { kSave, kDiscard, kCancel, kShowChanges };

/// One line of the list of keys: the keys as they are pressed ("Ctrl+J", "Alt+F, L") and what
/// they do.
using KeyLine = std::pair<QString, QString>;

/// The one way the window asks the user something or tells him something. The window's own
/// code never opens a dialog: it calls these, which the program answers with Qt's dialogs
/// (QtPrompts) and the tests from a script (ScriptedPrompts). A path is nullopt when the
/// dialog was cancelled.
class Prompts {
 public:
  virtual ~Prompts() = default;

  /// "Load 'The Quintrell' Snapshot": an existing .sna, .z80 or .szx file. The dialog opens
  /// in `folder`, the current folder when it is empty.
  [[nodiscard]] virtual std::optional<QString> openSnapshotPath(const QString& folder) = 0;
  /// "Save 'The Quintrell' Snapshot": a name for a snapshot file, the kind `loaded` offered
  /// first; the dialog asks nothing about an existing file. It opens in the folder of
  /// `proposed` with its file name in the name box, selected (the current folder and an empty
  /// name box when `proposed` is empty).
  [[nodiscard]] virtual std::optional<QString> saveSnapshotPath(SnapshotFormat loaded,
                                                                const QString& proposed) = 0;
  /// "Save 'The Quintrell' data TAP File": a name for a .tap or .tzx file, likewise.
  [[nodiscard]] virtual std::optional<QString> saveTapePath(const QString& proposed) = 0;
  /// A text-input box with OK and Cancel; nullopt for Cancel.
  [[nodiscard]] virtual std::optional<QString> askText(const QString& caption,
                                                       const QString& prompt,
                                                       const QString& proposed) = 0;
  /// A box with the information icon and OK and Cancel: true for OK.
  [[nodiscard]] virtual bool confirm(const QString& caption, const QString& text) = 0;
  /// A box with the error icon and OK.
  virtual void error(const QString& caption, const QString& text) = 0;
  /// A box with the information icon and OK.
  virtual void information(const QString& caption, const QString& text) = 0;
  /// The standard question box about changes not saved yet: Save (the default), Discard,
  /// Cancel (also Escape) and "Show Changes…".
  [[nodiscard]] virtual SaveChangesAnswer askSaveChanges() = 0;

  /// A window of its own with a list of changes, one line each, and Close; an empty list shows
  /// `emptyText` instead.
  virtual void showChanges(const QString& caption, const QStringList& lines,
                           const QString& emptyText) = 0;
  /// The same list with Apply and Cancel (also Escape): true for Apply.
  [[nodiscard]] virtual bool confirmChanges(const QString& caption, const QStringList& lines,
                                            const QString& emptyText) = 0;
  /// "Export Spreadsheet": a name for a .csv file; the dialog asks nothing about an existing
  /// file.
  [[nodiscard]] virtual std::optional<QString> saveSpreadsheetPath() = 0;
  /// "Import Spreadsheet": an existing .csv file.
  [[nodiscard]] virtual std::optional<QString> openSpreadsheetPath() = 0;
  /// A small dialog listing `lines` under `caption`, closed with Close or Escape.
  virtual void showKeys(const QString& caption, const std::vector<KeyLine>& lines) = 0;
  /// The program's about box: `text` beside the program's icon, with OK.
  virtual void about(const QString& caption, const QString& text) = 0;
};

/// The dialogs' fixed titles and filters.
namespace dialog {
inline constexpr const char* kOpenSnapshotTitle = "Load 'The Quintrell' Snapshot";
inline constexpr const char* kSaveSnapshotTitle = "Save 'The Quintrell' Snapshot";
inline constexpr const char* kSaveTapeTitle = "Save 'The Quintrell' data TAP File";
inline constexpr const char* kAnySnapshotFilter = "Spectrum Snapshots (*.sna *.z80 *.szx)";
inline constexpr const char* kSnapshotFilter = "Spectrum Snapshots (*.sna)";
inline constexpr const char* kZ80Filter = "Z80 Snapshots (*.z80)";
inline constexpr const char* kSzxFilter = "SZX Snapshots (*.szx)";
inline constexpr const char* kTapeFilter = "ZX Spectrum Tapes (*.tap)";
inline constexpr const char* kTzxFilter = "TZX Tapes (*.tzx)";
inline constexpr const char* kSaveChangesCaption = "The Quintrell Editor";
inline constexpr const char* kSaveChangesText =
    "The game has changes that have not been saved. Save them?";
inline constexpr const char* kShowChangesButton = "Show Changes\u2026";
inline constexpr const char* kChangesCaption = "Changes";
inline constexpr const char* kApplyButton = "Apply";
inline constexpr const char* kExportSpreadsheetTitle = "Export Spreadsheet";
inline constexpr const char* kImportSpreadsheetTitle = "Import Spreadsheet";
inline constexpr const char* kSpreadsheetFilter = "Spreadsheet (*.csv)";
inline constexpr const char* kNoChangesText =
    "The game is the same as the snapshot file last loaded or saved.";
inline constexpr const char* kImportChangesNothingText = "The spreadsheet changes nothing.";
}  // namespace dialog

}  // namespace quintrell::editor
