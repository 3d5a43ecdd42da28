// The Quintrell Editor.
#include "qt_locale.h"
