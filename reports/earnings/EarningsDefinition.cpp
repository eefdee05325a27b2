#include "reports/earnings/EarningsDefinition.h"

#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"

namespace qal::reports::earnings {

char earnings_format() {
    const std::string f = PRLIM.LABELFORMAT.clip();
    if (f.size() == 1 && std::string_view("DSWTA").find(f[0]) != std::string_view::npos) return f[0];
    return 'D';
}

std::string earnings_title(char format) {
    switch (format) {
        case 'S':
            return "Earnings Summary Report";
        case 'W':
            return "Earnings W-2 Summary Report";
        case 'T':
            return "Earnings Total Report";
        default:
            return "Earnings Detail Report";
    }
}

core::EmployeeSelection earnings_employee_selection() {
    core::EmployeeSelection s;
    s.mode = PRLIM.SELECTEDEMPLOYEES == 1   ? core::EmployeeSelection::Mode::Range
             : PRLIM.SELECTEDEMPLOYEES == 2 ? core::EmployeeSelection::Mode::List
                                            : core::EmployeeSelection::Mode::All;
    s.by_id = PRLIM.PRINTORDER == "N";
    s.from_id = PRLIM.EMPLOYEEFROM;
    s.to_id = PRLIM.EMPLOYEETO;
    s.stored_name_from = PRLIM.NameFrom.clip();
    s.stored_name_to = PRLIM.NameTo.clip();
    s.limit_id = PRLIM.LimitID;
    s.include_inactive = PRLIM.PRINTINACTIVE == 1;
    if (PRLIM.SELECTEDSTATE == 1) s.residence_state = PRLIM.StateID.clip();
    return s;
}

}  // namespace qal::reports::earnings
