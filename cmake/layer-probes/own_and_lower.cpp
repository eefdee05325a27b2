// Compiled with the earnings reports' root: their own headers, core's and the platform's are there.
#include "core/EmployeeRangeForm.h"
#include "platform/runtime/value.h"
#include "reports/earnings/EarningsLayouts.h"
