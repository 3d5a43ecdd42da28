// The Quintrell Editor — a club's ground capacity, average gate and balance.
#include "editing/ground.h"

namespace quintrell {}  // namespace quintrell
