// The Quintrell Editor.
#include "image/pricing.h"
