// The Quintrell Editor — the list of clubs a player can be transferred to.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

namespace quintrell::editor {

/// DestinationList: laid over the club line and the squad rows (8, 8, 305 × 516, Arial 12
/// points bold). The arrow and page keys move its selection; a key that types a character
/// (Ctrl and Alt combinations type none) reports characterTyped instead of searching the list;
/// a double click with the left button on a line reports picked.
class DestinationList final : public QListWidget {
  Q_OBJECT

 public:
  explicit DestinationList(QWidget* client);

  /// Replaces the lines (Windows-1252 texts) and shows the list above its siblings.
  void showLines(const std::vector<std::string>& lines);

 signals:
  void picked();
  void characterTyped();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace quintrell::editor
