// The Quintrell Editor — the wage and valuation elements of a division.
#include "editing/elements.h"

namespace quintrell {}  // namespace quintrell
