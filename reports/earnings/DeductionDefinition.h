#pragma once
// The deduction report definitions: PRLimits rows of "Deduction Report". A definition reports one
// deduction, several combined, or is the 401k audit file; the list and the form hand its id over
// in ReportFilter and run the report or the 401k window by its type.
#include <string>
#include <string_view>

#include "core/ReportLimitsList.h"
#include "platform/data/records/PRLimits.h"

namespace qal::reports::earnings {

inline constexpr std::string_view kDeductionReport = "Deduction Report";
inline constexpr std::string_view kDeductionList = "Deduction";  // LimList rows of its deductions

inline constexpr core::ReportFamily kDeductionFamily{kDeductionReport,
                                                     "P/R Deduction Report",
                                                     "Payroll Deduction Report",
                                                     "html/PR_Deduction_Report.htm",
                                                     "UpdateDeductionReportLimits",
                                                     "PrintDeductionReport",
                                                     core::IdHandover::ReportFilter,
                                                     true};

// Report types (PRLIM:INCLUDEOTHER).
inline constexpr std::uint8_t kSingleDeduction = 0;
inline constexpr std::uint8_t kCombinedDeductions = 1;
inline constexpr std::uint8_t k401kExport = 2;

// What prints the definition in the PRLIM buffer: the 401k window for a 401k definition, the
// deduction report for the others.
inline std::string deduction_print_procedure() {
    return PRLIM.INCLUDEOTHER == k401kExport ? "View401kExportFile" : std::string(kDeductionFamily.print);
}

}  // namespace qal::reports::earnings
