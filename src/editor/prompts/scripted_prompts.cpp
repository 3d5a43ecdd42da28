// The Quintrell Editor — prompts answered from a script, for tests and benchmarks.
#include "prompts/scripted_prompts.h"

#include <QStringList>

#include "prompts/file_filters.h"

namespace quintrell::editor {

// Plays the user for code that talks to Prompts. The script methods append answers to the back of
// one queue and return the object, so calls can be chained in the order the questions are
// expected. Questions go through answer(), which records them and takes the front answer only if
// its kind matches. Plain messages, the key list and the read-only change list are recorded
// without touching the queue.
ScriptedPrompts& ScriptedPrompts::choosePath(Kind dialog, const QString& path) {
  answers_.push_back({dialog, true, path});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::cancel(Kind question) {
  answers_.push_back({question, false, {}});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::enterText(const QString& text) {
  answers_.push_back({Kind::kText, true, text});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::answerConfirm(bool ok) {
  // For a yes/no question the flag is the whole answer; the text stays empty and is never looked
  // at.
  answers_.push_back({Kind::kConfirm, ok, {}});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::answerSaveChanges(SaveChangesAnswer answer) {
  answers_.push_back({Kind::kSaveChanges, true, {}, answer});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::answerChanges(bool apply) {
  answers_.push_back({Kind::kConfirmChanges, apply, {}});
  return *this;
}

void ScriptedPrompts::clearRecord() {
  asked_.clear();
  unexpected_.clear();
}

std::optional<QString> ScriptedPrompts::answer(Asked asked) {
  // The kind is copied first because the record is moved away on the next line and is still needed
  // for the comparison.
  const Kind kind = asked.kind;
  asked_.push_back(std::move(asked));
  // A mismatch leaves the front answer where it is. With only a kText answer queued, a kConfirm
  // question gets Cancel and is noted as unexpected, while the kText answer still waits and
  // unanswered() stays 1.
  if (answers_.empty() || answers_.front().kind != kind) {
    unexpected_.push_back(kind);
    return std::nullopt;
  }
  const Answer next = answers_.front();
  answers_.pop_front();
  // A scripted Cancel is used up like any other answer and is not counted as unexpected, though
  // the caller sees the same empty result.
  if (!next.ok) return std::nullopt;
  return next.text;
}

std::optional<QString> ScriptedPrompts::openSnapshotPath(const QString& folder) {
  return answer({Kind::kOpenSnapshot, QString::fromLatin1(dialog::kOpenSnapshotTitle),
                 OpenSnapshotFilters().join(QStringLiteral(";;")), folder});
}

std::optional<QString> ScriptedPrompts::saveSnapshotPath(SnapshotFormat loaded,
                                                         const QString& proposed) {
  return answer({Kind::kSaveSnapshot, QString::fromLatin1(dialog::kSaveSnapshotTitle),
                 SaveSnapshotFilters(loaded).join(QStringLiteral(";;")), proposed});
}

std::optional<QString> ScriptedPrompts::saveTapePath(const QString& proposed) {
  return answer({Kind::kSaveTape, QString::fromLatin1(dialog::kSaveTapeTitle),
                 TapeFilters().join(QStringLiteral(";;")), proposed});
}

std::optional<QString> ScriptedPrompts::askText(const QString& caption, const QString& prompt,
                                                const QString& proposed) {
  return answer({Kind::kText, caption, prompt, proposed});
}

bool ScriptedPrompts::confirm(const QString& caption, const QString& text) {
  // Only the presence of a value counts: answerConfirm(true) comes back as an empty but present
  // string, so this is true; Cancel comes back as nullopt.
  return answer({Kind::kConfirm, caption, text, {}}).has_value();
}

void ScriptedPrompts::error(const QString& caption, const QString& text) {
  asked_.push_back({Kind::kError, caption, text, {}});
}

void ScriptedPrompts::information(const QString& caption, const QString& text) {
  asked_.push_back({Kind::kInformation, caption, text, {}});
}

SaveChangesAnswer ScriptedPrompts::askSaveChanges() {
  // The choice must be read before answer() runs, since that call pops the front entry and hands
  // back only its text. The test here mirrors the one in answer(), so a choice is taken only from
  // an entry that is then removed.
  const bool expected = !answers_.empty() && answers_.front().kind == Kind::kSaveChanges;
  const SaveChangesAnswer choice = expected ? answers_.front().choice : SaveChangesAnswer::kCancel;
  (void)answer({Kind::kSaveChanges,
                QString::fromLatin1(dialog::kSaveChangesCaption),
                QString::fromLatin1(dialog::kSaveChangesText),
                {}});
  return choice;
}

void ScriptedPrompts::showKeys(const QString& caption, const std::vector<KeyLine>& lines) {
  QStringList text;
  for (const KeyLine& line : lines) text.append(line.first + QLatin1Char('\t') + line.second);
  asked_.push_back({Kind::kKeys, caption, text.join(QLatin1Char('\n')), {}});
}

void ScriptedPrompts::about(const QString& caption, const QString& text) {
  asked_.push_back({Kind::kAbout, caption, text, {}});
}

}  // namespace quintrell::editor

namespace quintrell::editor {
namespace {

QString Shown(const QStringList& lines, const QString& emptyText) {
  // The text for an empty list is recorded in its place, so a test sees the same wording the
  // caller passed in.
  return lines.isEmpty() ? emptyText : lines.join(QLatin1Char('\n'));
}

}  // namespace

void ScriptedPrompts::showChanges(const QString& caption, const QStringList& lines,
                                  const QString& emptyText) {
  asked_.push_back({Kind::kChanges, caption, Shown(lines, emptyText), {}});
}

bool ScriptedPrompts::confirmChanges(const QString& caption, const QStringList& lines,
                                     const QString& emptyText) {
  // Unlike showChanges(), this one needs a queued answer; without one it counts as Cancel and
  // nothing is applied.
  return answer({Kind::kConfirmChanges, caption, Shown(lines, emptyText), {}}).has_value();
}

std::optional<QString> ScriptedPrompts::saveSpreadsheetPath() {
  return answer({Kind::kSaveSpreadsheet,
                 QString::fromLatin1(dialog::kExportSpreadsheetTitle),
                 SpreadsheetFilters().join(QStringLiteral(";;")),
                 {}});
}

std::optional<QString> ScriptedPrompts::openSpreadsheetPath() {
  return answer({Kind::kOpenSpreadsheet,
                 QString::fromLatin1(dialog::kImportSpreadsheetTitle),
                 SpreadsheetFilters().join(QStringLiteral(";;")),
                 {}});
}

}  // namespace quintrell::editor
