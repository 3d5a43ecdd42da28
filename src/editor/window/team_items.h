// The Quintrell Editor — the captions of the Teams menu's club items.
#pragma once

#include <string_view>

namespace quintrell::editor {

struct MainMenu;

/// Captions item "team" + `team` with the club name `name` (Windows-1252) exactly: the Teams
/// menu has no access keys, so an "&" in a name shows as itself.
void SetTeamItemCaption(const MainMenu& menu, int team, std::string_view name);

}  // namespace quintrell::editor
