#pragma once
// The railroad report definitions: PRLimits rows of "Railroad", each naming one of the five filings
// (CT-1, DC-1, BA-3, BA-6a, BA-11) with the values those forms need beyond the payroll data, and the
// dispatch that the list's Print and the form's Save and Print share.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ReportLimitsList.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/files.h"

namespace qal::reports::compliance::railroad {

inline constexpr std::string_view kRailroadReport = "Railroad";

// Runs the procedure of the definition's report type (the id handed over in ReportFilter, the
// definition in the PRLIM buffer); after a Board form it marks item 10 of the G-440 and prints
// the sheet. Names no PDF and sets no e-mail.
void RunRailroadDispatch();

inline constexpr core::ReportFamily kRailroadFamily{kRailroadReport,
                                                    "P/R Railroad Report",
                                                    "Railroad Reports",
                                                    "html/PR_Railroad_Reports.htm",
                                                    "UpdateRRLimits",
                                                    "",
                                                    core::IdHandover::ReportFilter,
                                                    true,
                                                    &RunRailroadDispatch};

// Report types (PRLIM:REPORTTYPE), in the order of the form's radios.
inline constexpr std::string_view kTypeCT1 = "CT1";
inline constexpr std::string_view kTypeDC1 = "DC1";
inline constexpr std::string_view kTypeBA3 = "BA3";
inline constexpr std::string_view kTypeBA6 = "BA6";
inline constexpr std::string_view kTypeBA11 = "BA1";

struct RailroadType {
    std::string_view code;
    std::string_view radio;      // as the form shows it
    std::string_view procedure;  // what the dispatch runs
    bool board_form;             // followed by the G-440
};
inline constexpr RailroadType kRailroadTypes[] = {
    {kTypeCT1, "Employer's Annual Railroad Retirement Tax Return (CT-1)", "UpdateCT1Limits", false},
    {kTypeDC1, "Employer's Quarterly Report of Conntributions (DC-1)", "PrintFormDC1", false},
    {kTypeBA3, "Annual Report of Creditable Compensation (Form BA-3)", "PrintFormBA3", true},
    {kTypeBA6, "Address Report (Form BA-6a)", "PrintFormBA6a", true},
    {kTypeBA11, "Gross Earnings Report (Form BA-11)", "PrintFormBA11", true},
};
// The type of a code; nullptr for any other code.
const RailroadType* railroad_type(std::string_view code);

// Starting values of a new or reset definition: the family, type "BA1", period "Annual", report
// date today and the current year.
void prime_railroad_defaults();

// Whether the user may see full social security numbers (the Board's forms print them).
bool may_print_full_ssn();

// The company's address as three lines: both address lines and the city line, one line and the
// city line, or the city line alone, blank lines after.
struct AddressBlock {
    std::string line[3];
};
AddressBlock company_address_block();
// "Last, First M" (the first non-blank character of the middle name; a blank after First when
// there is none), from the PREmp buffer.
std::string board_name();

// The Railroad Unemployment Insurance Act's figures of a year, as the Board notifies them: the
// monthly compensation base and the employer's contribution rate (percent). Kept per year as the
// company's data (PRRuia), so every station reports with the same; figures a station's INI kept
// before are taken over once. Nothing when not set (there is no default).
struct RuiaYear {
    std::optional<Decimal> base, rate;
};
RuiaYear read_ruia_year(int year);
FileResult keep_ruia_year(int year, const RuiaYear& figures);

}  // namespace qal::reports::compliance::railroad
