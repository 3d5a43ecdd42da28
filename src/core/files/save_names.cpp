// The Quintrell Editor.
#include "files/save_names.h"
