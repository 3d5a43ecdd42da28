// The Quintrell Editor.
#include "image/player_pool.h"
