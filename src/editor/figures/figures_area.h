// The Quintrell Editor — the window's handlers of club and player figures and of the repairs.
#pragma once

#include "figures/attributes_area.h"
#include "figures/elements_area.h"
#include "figures/ground_area.h"
#include "figures/repairs_area.h"

namespace quintrell::editor {

struct MainMenu;

/// The handlers of a player's position and strength, the element group, the ground and money
/// boxes and the Fixes menu, each connected to its controls when constructed.
class FiguresArea {
 public:
  FiguresArea(WindowState& state, const FormControls& controls, const MainMenu& menu,
              TeamDisplay& display, const Locale& locale, Prompts& prompts)
      : attributes(state, controls, display, locale, prompts),
        elements(state, controls, display, locale),
        ground(state, controls, prompts),
        repairs(state, menu) {}

  AttributesArea attributes;
  ElementsArea elements;
  GroundArea ground;
  RepairsArea repairs;
};

}  // namespace quintrell::editor
