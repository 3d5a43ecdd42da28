// The Quintrell Editor — the player picked for a transfer, and the Transfer button.
#include "editing/selection.h"

namespace quintrell {}  // namespace quintrell
