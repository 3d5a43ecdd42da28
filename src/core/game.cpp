// The Quintrell Editor.
#include "game.h"
