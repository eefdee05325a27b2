// Compiled with the earnings reports' root: a sibling module's header is not there.
#include "employees/BrowsePREmp.h"
