#include "display/shown.h"

int gyroModeShown = 0;
