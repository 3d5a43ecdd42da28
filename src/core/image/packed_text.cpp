// The Quintrell Editor.
#include "image/packed_text.h"
