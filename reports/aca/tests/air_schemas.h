#pragma once
// The upload's own reduced schemas, for the tests to check its files against.
#include "reports/aca/AirSchemas.h"

namespace qal::reports::aca::testing {
using aca::WriteAirSchemas;
}  // namespace qal::reports::aca::testing
