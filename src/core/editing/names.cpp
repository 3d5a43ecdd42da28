// The Quintrell Editor — club and player names, the player pool that holds them, club colours.
#include "editing/names.h"

namespace quintrell {}  // namespace quintrell
