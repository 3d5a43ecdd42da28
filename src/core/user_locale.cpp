// The Quintrell Editor.
#include "user_locale.h"
