#pragma once
// The pay-stub reprint: one saved definition (a PRLimits row "Print Pay Stubs", its id in
// ReportFilter) selects posted paychecks, their stubs are rebuilt as check-print rows and printed
// one stub band per row. In the e-mail mode (PayStubEmailMode "1") nothing is shown: the pages
// become "CheckStubs.pdf" in the user's check folder and PayStubPageList names each employee's
// pages in it.
#include <cstdint>
#include <string_view>

#include "core/ReportLimitsList.h"

namespace qal::paychecks {

inline constexpr std::string_view kPayStubReport = "Print Pay Stubs";

// The saved reprint definitions: listed by BrowsePrintPayStubs, kept by UpdatePrintPayStubs; a
// definition runs PrintPayStubs, or CreatePayStubPDFs when its "Display Original Check PDFs"
// (PRLIM:LOCALTAX 1) is chosen.
inline constexpr core::ReportFamily kPayStubFamily{
    kPayStubReport, "", "Reprint Paycheck Stubs", "html/PR_Reprint_Paycheck_Stubs.htm", "UpdatePrintPayStubs",
    "PrintPayStubs"};
// The run a definition in the PRLIM buffer asks for.
inline std::string_view PayStubRunProcedure(std::uint8_t local_tax) {
    return local_tax == 1 ? "CreatePayStubPDFs" : "PrintPayStubs";
}

// Stocks printed with the multi-rate stub ("6100M", "6124M"): the character four places after the
// 6 of the first "61" is an M. A new definition starts with Multi-Rate Stub ticked for them.
bool MultiRateStock(std::string_view code);

// The whole run (also callable by name as PrintPayStubs); answers the response.
int PrintPayStubs();

}  // namespace qal::paychecks
