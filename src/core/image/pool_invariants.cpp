// The Quintrell Editor — what must hold of the player pool after every edit.
#include "image/pool_invariants.h"

namespace quintrell {}  // namespace quintrell
