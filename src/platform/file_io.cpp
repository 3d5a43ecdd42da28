// The Quintrell Editor.
#include "file_io.h"
