// Compiled with the data layer's root: the window framework above it is not there.
#include "platform/framework/window.h"
