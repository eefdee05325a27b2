#pragma once
// The figures of OSHA's Form 300A worked out from the year's posted paychecks: hours worked and
// the annual average number of employees, counted per pay frequency.
#include <array>
#include <cstdint>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::compliance::eeo {

// The pay-period entries (distinct employee and period end) of each frequency: 52, 26, 24, 12.
struct PayPeriodCounts {
    std::array<std::uint32_t, 4> entries{};
    Day latest = 0;  // the latest period end taken
};
// The whole part, per frequency, of its entries over the periods the year has had by the latest
// period end; a latest period end that gives no period counts one.
std::uint32_t average_employees(const PayPeriodCounts& c, int year);

}  // namespace qal::reports::compliance::eeo
