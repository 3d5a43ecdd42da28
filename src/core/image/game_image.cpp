// The Quintrell Editor.
#include "image/game_image.h"
