// The Quintrell Editor — the three repairs of the game's code, put in and taken out.
#include "editing/repairs.h"

namespace quintrell {}  // namespace quintrell
