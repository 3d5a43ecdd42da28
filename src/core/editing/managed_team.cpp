// The Quintrell Editor — the club the human player manages, its money, the rating, injuries.
#include "editing/managed_team.h"

namespace quintrell {}  // namespace quintrell
