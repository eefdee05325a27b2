// Compiled with core's root: no module folder's header is there.
#include "reports/earnings/EarningsLayouts.h"
