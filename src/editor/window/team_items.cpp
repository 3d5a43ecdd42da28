// The Quintrell Editor — the captions of the Teams menu's club items.
#include "window/team_items.h"

#include <QAction>

#include "text_codec.h"
#include "window/main_menu.h"

namespace quintrell::editor {

void SetTeamItemCaption(const MainMenu& menu, int team, std::string_view name) {
  QString caption = FromCp1252(name);
  menu.team[static_cast<std::size_t>(team)]->setText(
      caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

}  // namespace quintrell::editor
