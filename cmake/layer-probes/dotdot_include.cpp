// Reaches a sibling module through "..": the include check refuses it before anything is built.
#include "../../employees/BrowsePREmp.h"
