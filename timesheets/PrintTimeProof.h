#pragma once
// The batch proof listing: every timesheet, handcheck and void of the tagged batches with its
// lines, totals per employee or per job, batch totals with check-sums, then the error list, the
// employee summary with its overtime note and the active employees left out. Its definitions are
// kept by BrowseTimeProofLimits and UpdateTimeProofLimits. The pieces below are the listing's own
// rules, usable on their own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReportLimitsList.h"
#include "platform/runtime/decimal.h"

namespace qal::timesheets {

inline constexpr core::ReportFamily kTimeProofFamily{
    "Timesheet Proof",         "",
    "Timesheet Proof Listing", "html/PR_Timesheet_Proof_Listing.htm",
    "UpdateTimeProofLimits",   "PrintTimeProof"};

// The PDF the listing offers and e-mails, in the user's PDF folder.
inline constexpr std::string_view kTimeProofPdf = "Timesheet Proof Listing.pdf";

// One standard deduction that posting is expected to take.
struct AnticipatedDeduction {
    std::uint16_t number = 0;
    std::string description;
    std::string abbreviation;
    std::string calculation;  // "Flat Amount of $25.00", "2.5 Percent of Gross", ...
};

// How a deduction of that type and rate is calculated, cut to 30 characters; blank for a type
// without a text ("Percent of Main Gross" among them).
std::string deduction_calculation(std::string_view type, double rate);

// The employee's standard deductions with a rate, in key order, without employer accruals and
// those whose yearly limit is used up by the prior figures of that year. rated answers how many
// of the employee's deductions have a rate at all (the heading shows two sets from two on).
std::vector<AnticipatedDeduction> anticipated_deductions(std::uint32_t employee, std::uint16_t year,
                                                         int* rated = nullptr);

// The name sort key: the names joined, upper-cased, without blanks, less the first "JR." (or,
// when there is none, the first "SR.").
std::string proof_name_key(std::string_view last, std::string_view first, std::string_view middle);

// A number for the check-sums: the text's digits (signs and points dropped too) as a whole
// number; 0 for none, and the low digits of a number too wide for 32 bits.
std::uint32_t checksum_number(std::string_view text);

// The footer's limit lines of the definition in the PRLIM buffer.
std::vector<std::string> time_proof_limit_lines(bool rates_hidden_by_rights, bool executives_hidden);

// The summary's two columns: with n entries, row i holds entry i and entry i + h, h = n / 2
// rounded up. Answers the pairs of zero-based indices (the second -1 when there is none).
std::vector<std::pair<int, int>> summary_rows(int entries);

}  // namespace qal::timesheets
