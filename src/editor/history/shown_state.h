// The Quintrell Editor — what the window holds of a game besides the game itself.
#pragma once

#include <cstdint>
#include <vector>

namespace quintrell::editor {

struct FormControls;
struct MainMenu;

/// The window's own part of a loaded game, as bytes that a step's change can be kept in: the
/// check marks of the three repairs (the mark is the whole state of a repair) and the position
/// of the managed club's arrows, which the team view leaves alone while no club is managed.
[[nodiscard]] std::vector<std::uint8_t> ReadShownState(const FormControls& controls,
                                                       const MainMenu& menu);
/// Sets the marks and the arrows from such bytes; no handler runs.
void WriteShownState(const FormControls& controls, const MainMenu& menu,
                     const std::vector<std::uint8_t>& bytes);

}  // namespace quintrell::editor
