// The Quintrell Editor — a player's position and strength.
#include "editing/attributes.h"

namespace quintrell {}  // namespace quintrell
