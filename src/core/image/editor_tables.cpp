// The Quintrell Editor.
#include "image/editor_tables.h"
