// The Quintrell Editor — what an edit of a number or a name did, for the window and the tool.
#include "editing/figure_edit.h"

namespace quintrell {}  // namespace quintrell
