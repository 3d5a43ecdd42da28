// The Quintrell Editor.
#include "reports/league_totals.h"
