// The Quintrell Editor.
#include "files/tape.h"
