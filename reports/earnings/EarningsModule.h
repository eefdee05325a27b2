#pragma once
// What the earnings procedures share on a thread: the view-mode request of the definitions list
// and form, the paychecks and limit lines of the last earnings run for the listing, and the
// repair window's answer.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::earnings {

// One paycheck of the last view-mode earnings run.
struct EarningsListRow {
    std::uint32_t employee_id = 0;
    std::string employee_name;
    std::string check_no;  // "Unpaid" when the paycheck has none
    Day period_end = 0;
    Decimal hours, ovt_hours, gross, federal, state, local, ss, mc, net_pay;
    std::uint32_t record_id = 0;  // running number in the run: a row's identity across sorts
    std::uint32_t trans_id = 0;
    std::string sort_last, sort_first, sort_middle;
};

struct EarningsModuleState {
    // Set by View and Save and View: the next earnings run fills `rows` and opens the listing.
    std::uint8_t ShowEarningsList = 0;
    std::vector<EarningsListRow> EarningsListQueue;
    std::vector<std::string> ReportLimitQueue;  // the limit lines of the last earnings run
    std::uint8_t FixPRDetailCancelled = 0;
};

// The thread's state: the earnings procedures run on their caller's thread, so a run on another
// thread never replaces the rows a listing shows.
EarningsModuleState& EarningsModule();

}  // namespace qal::reports::earnings
