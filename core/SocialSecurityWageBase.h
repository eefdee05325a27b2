#pragma once
// The one Social Security wage base of a year for every form and check that caps wages by it.
#include <cstdint>

#include "platform/runtime/decimal.h"

namespace qal::core {

// The built-in table (GETSSLIMIT), else the company's federal figures of the year (PRTAXYR); 0 when
// neither knows the year.
Decimal SocialSecurityWageBase(std::uint16_t year);

}  // namespace qal::core
