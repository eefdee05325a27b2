#pragma once
// The demo company's earnings and deduction reports, once its payroll is posted and paid: an
// earnings definition per format (Detail, Summary, W-2 Summary, Grand Totals, Transaction
// Distribution) and a deduction report added through their lists and forms and printed from the
// lists to PDFs, and the 401k file written in both styles from two 401k definitions.
#include <string>

namespace qal::reports::earnings {

inline constexpr const char* kDemoEarningsFormats[] = {"Detail", "Summary", "W-2 Summary", "Grand Totals",
                                                       "Transaction Distribution"};
inline constexpr const char* kDemoDeductionPdf = "Demo Deduction Report.pdf";
inline constexpr const char* kDemo401kFiles[] = {"Demo 401k Style 1.csv", "Demo 401k Style 2.csv"};

// The 401k file of style 1 or 2, in this user's own temporary folder; "" when there is none or its
// path does not fit the definition's file name, and why says which.
std::string demo_401k_file(int style, std::string& why);
// "Demo Earnings Report (Detail).pdf" and the like.
std::string demo_earnings_pdf(const std::string& format);

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoEarningsReports(std::string& report);

}  // namespace qal::reports::earnings
