#pragma once
// The one Social Security wage base of a year, for the posting and for every form and check above
// it that caps wages by it.
#include <cstdint>

#include "platform/runtime/decimal.h"

namespace qal::posting {

// The built-in table (GETSSLIMIT), else the company's federal figures of the year (PRTAXYR); 0 when
// neither knows the year. The thread's PRTAXYR record buffer is left as it was found: callers keep
// a year's row in it across the call.
Decimal social_security_wage_base(std::uint16_t year);

}  // namespace qal::posting
