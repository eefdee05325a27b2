#include "core/EmployeeRequired.h"

#include <array>

namespace qal::core {

namespace {

struct Rule {
    bool (*missing)(const PREmpRecord&);
    RequiredEmployeeEntry entry;
};

constexpr std::array<Rule, 3> kRequired{{
    {[](const PREmpRecord& e) { return e.FirstName.empty(); },
     {"First Name is Required", 2, "?PRE:FIRSTNAME"}},
    {[](const PREmpRecord& e) { return e.LastName.empty(); }, {"Last Name is Required", 2, "?PRE:LASTNAME"}},
    {[](const PREmpRecord& e) { return e.PayPeriods.is_zero(); },
     {"Pay Periods Per Year is Required", 4, "?PRE:PAYPERIODS"}},
}};

}  // namespace

const RequiredEmployeeEntry* MissingEmployeeEntry(const PREmpRecord& e) {
    for (const auto& r : kRequired)
        if (r.missing(e)) return &r.entry;
    return nullptr;
}

}  // namespace qal::core
