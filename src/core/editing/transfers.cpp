// The Quintrell Editor — moving a player's squad pointer to another club.
#include "editing/transfers.h"

namespace quintrell {}  // namespace quintrell
