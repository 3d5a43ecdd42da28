// The Quintrell Editor — which typed characters reach an edit box.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QKeyEvent;
class QWidget;

namespace quintrell::editor {

/// The characters a key press types, as the platform's character messages give them: the
/// event's text, control characters included (Backspace, Enter, Escape, Space). nullopt for a
/// key that types nothing: one without text, one that moves, deletes or changes the focus
/// (arrows, Home, End, Page keys, Delete, Insert, Tab, Backtab, function keys), and every key
/// pressed with Ctrl or Alt, which keeps its own job (a box's editing keys, a menu shortcut, a
/// menu access key).
[[nodiscard]] std::optional<QString> TypedCharacters(const QKeyEvent& event);

/// True for a key press with Ctrl or Alt held.
[[nodiscard]] bool HasCommandModifier(const QKeyEvent& event);

/// The same key press without its text: what a box is given of a Ctrl or Alt combination, so
/// that it still does the combination's job (Ctrl+C, Ctrl+V, ...) but never inserts it.
[[nodiscard]] QKeyEvent WithoutText(const QKeyEvent& event);

/// The rule of the digits-only boxes: digits and Backspace.
[[nodiscard]] bool IsDigitKey(QChar typed);

/// An event filter over edit boxes: a typed character reaches the box only when `rule` accepts
/// it, every other typed character is discarded; keys that type nothing pass untouched; a Ctrl
/// or Alt combination reaches the box without its text. Pasted text is no key press and is not
/// filtered.
class KeyFilter final : public QObject {
  Q_OBJECT

 public:
  using Rule = bool (*)(QChar typed);
  KeyFilter(Rule rule, QObject* parent);

  /// Filters the key presses of `box`.
  void watch(QWidget* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Rule rule_;
};

}  // namespace quintrell::editor
