#pragma once
// The quarter-end reports by name: one row per report procedure with the definition's report type
// (PRLIM:STATEFEDERAL) and state format (PRLIM:REPORTTYPE) it prints. Every row is registered in
// the procedure table under its name; the quarter-end dispatcher finds its report here.
#include <span>
#include <string_view>

#include "platform/runtime/procedures.h"
#include "platform/runtime/value.h"

namespace qal::reports::quarterly {

struct QuarterEndReportRow {
    const char* name;
    const char* type;    // "F", "S" or "L"
    const char* format;  // "1" to "5" for the state formats, "" otherwise
    ProcedureFn run;
};

std::span<const QuarterEndReportRow> quarter_end_reports();
// The row of a definition's type and state format; nullptr when no report prints it.
const QuarterEndReportRow* quarter_end_report(std::string_view type, std::string_view format);

// What the federal run reads of each row of its paychecks ("PRTrans"), their lines ("PRDetail") and
// deductions ("PRTDed"); empty for another file.
std::span<const std::string_view> FedEndOfQuarterFieldsRead(std::string_view file);
// What the local run reads of each employee ("PREmp", without user-defined tests), of their
// localities ("PREmpL") and prior local figures ("PRPriorL"), and for its month column of the month's
// paychecks ("PRTrans") and their lines ("PRDetail"); empty for another file.
std::span<const std::string_view> LocalEndOfQuarterFieldsRead(std::string_view file);

// Entries of the reports (each defined in its report's file).
Value PrintFedEndOfQuarterEntry(std::span<const Value>);
Value PrintLocalEndOfQuarterEntry(std::span<const Value>);
Value PrintStateEndofQuarterEntry(std::span<const Value>);
Value PrintStateEndofQuarter2Entry(std::span<const Value>);
Value PrintStateEndofQuarter3Entry(std::span<const Value>);
Value PrintStateEndofQuarter4Entry(std::span<const Value>);
Value PrintStateEndofQuarter5Entry(std::span<const Value>);

}  // namespace qal::reports::quarterly
