// The Quintrell Editor.
#include "reports/team_view.h"
