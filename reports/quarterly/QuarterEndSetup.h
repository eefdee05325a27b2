#pragma once
// The quarter-end definitions family: its list and form, the dispatcher that prints a definition
// and the FUTA over-limit window the list and form open after a run.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReportLimitsList.h"
#include "platform/data/records/PRState.h"

namespace qal::reports::quarterly {

inline const core::ReportFamily kQuarterEndFamily{
    .report = "Quarter End",
    .favourite_name = "P/R End of Quarter Report",
    .list_caption = "Quarter End Reports",
    .help = "html/PR_Quarter_End_Reports.htm",
    .form = "UpdateQuarterEndLimits",
    .print = "PRINTENDOFQUARTERSERVER",
};

// "Number of Employees Working on the 12th of the Month" for a day of 1 to 31 (0 counts as the
// 12th); empty for any other day.
std::string employee_count_label(int day);

// The state settings as they stood just before a run, in file order.
std::vector<PRStateRecord> take_state_snapshot();
// Puts back every state of the snapshot that can no longer be read by its id, with its record
// id, in one transaction; states added or changed since stay as they are. Answers how many
// were put back.
int restore_missing_states(const std::vector<PRStateRecord>& snapshot);

// The procedure a definition of that type (and state format) is printed with, and the name the
// repair message gives it; both empty for a type or format that prints nothing.
struct QuarterEndRoute {
    std::string procedure;
    std::string report_name;
    std::string pdf_name;  // "" when the procedure names its own output
};
QuarterEndRoute quarter_end_route(std::string_view type, std::string_view format);

// After a print run from the list or the form: preview back on, and the FUTA over-limit list
// when the run left rows in it.
void after_quarter_end_print();

}  // namespace qal::reports::quarterly
