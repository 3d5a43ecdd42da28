// The Quintrell Editor.
#include "files/snapshot.h"
