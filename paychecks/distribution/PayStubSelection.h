#pragma once
// The posted paychecks a pay-stub reprint definition (a PRLimits row "Print Pay Stubs") selects,
// shared by the stub report and the reprint of the stored check PDFs: employees all, by id range
// or by the definition's "EmployeeID" list; executives left out (and counted) for a user without
// the executive right; voided paychecks never; check dates and check numbers within their ranges
// when asked (check numbers of digits compare as numbers). One entry per employee and check
// number, in employee id order and within an employee in posting order.
#include <cstdint>
#include <vector>

#include "paychecks/distribution/PayStubImages.h"
#include "platform/data/records/PRLimits.h"

namespace qal::paychecks {

struct PayStubSelection {
    std::vector<PayStubEntry> checks;
    int skipped_executives = 0;
};

// deposits_only: only paychecks paid by direct deposit.
PayStubSelection SelectPayStubChecks(const PRLimitsRecord& definition, bool deposits_only);
// The definition's "EmployeeID" list, in key order.
std::vector<std::uint32_t> PayStubEmployeeList(std::uint32_t limit_id);

}  // namespace qal::paychecks
