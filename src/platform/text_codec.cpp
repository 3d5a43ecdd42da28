// The Quintrell Editor.
#include "text_codec.h"
