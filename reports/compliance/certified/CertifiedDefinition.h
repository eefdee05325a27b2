#pragma once
// The certified report definitions: PRLimits rows of "Certified", their codes (report types,
// statement forms, electronic files), the pay period date rule, the packed ethnicity labels and
// the two deduction columns of the WH-347 and A-1-131 layouts.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/ReportLimitsList.h"

namespace qal::reports::compliance::certified {

inline constexpr std::string_view kCertifiedReport = "Certified";

inline constexpr core::ReportFamily kCertifiedFamily{kCertifiedReport,
                                                     "P/R Certification Report",
                                                     "Payroll Certification Report",
                                                     "html/PR_Certification_Report.htm",
                                                     "UpdateCertifiedLimits",
                                                     "PRINTCERTSERVER",
                                                     core::IdHandover::ReportFilter,
                                                     true};

// A stored code and the text the window shows for it.
struct CodeText {
    std::uint8_t code;
    std::string_view text;
};

// The statement of compliance forms (PRLIM:GENERAL), in the order the drop list shows them.
inline constexpr CodeText kStatementForms[] = {
    {0, "Traditional Form"}, {1, "DD Form 879"},      {2, "WH-347 Legacy"},
    {5, "WH-347"},           {3, "Florida DOT Form"}, {4, "California Form A-1-131"},
};
// The electronic files (PRLIM:MATERIAL), in the order the drop list shows them.
inline constexpr CodeText kExportFiles[] = {
    {0, "Do not export data file"},
    {1, "Export CSV file"},
    {5, "Export CSV file B"},
    {7, "Export TXT file (MD)"},
    {2, "XML (CA DIR)"},
    {4, "XML (WA L&I)"},
    {3, "XML (AASHTO)"},
    {6, "LCPtracker Spreadsheet"},
};
inline constexpr std::uint8_t kExportTransXml = 3;

// The text of a code; the first entry's text for a code the table lacks.
std::string_view code_text(std::span<const CodeText> table, std::uint8_t code);
// The code of a text; the first entry's code for a text the table lacks.
std::uint8_t text_code(std::span<const CodeText> table, std::string_view text);

// Report types (PRLIM:REPORTTYPE), compared on the whole clipped value: "W" never matches "W25".
inline constexpr std::string_view kTypeCertification = "C";
inline constexpr std::string_view kTypeMonthlyProgress = "M";
inline constexpr std::string_view kTypeWh347Legacy = "W";
inline constexpr std::string_view kTypeWh347 = "W25";
inline constexpr std::string_view kTypeA1131 = "D";
// The type of the definition in the PRLIM buffer; "C" when blank.
std::string report_type();
bool report_type_is(std::string_view type);

// The pay period date rule on the PRLIM buffer: an empty To takes From (when asked: OK does, the
// list's print does not); a To less than 7 days after From makes From equal To, so a definition
// covers one period end or dates a week or more apart. True when a date changed.
bool apply_period_date_rule(bool fill_empty_to);

// Decimals of printed pay rates: PRLIM:LABOR, a stored 0 read as 3.
int pay_rate_decimals();

// The eight ethnicity labels: Caucasian, African American, Hispanic, Asian, Native American
// (PRLIM:FieldList, 20 characters each), Hawaiian / Pacific Islander, two or more (PRLIM:NameFrom,
// 20 each) and other (10).
inline constexpr std::size_t kEthnicityLabels = 8;
using EthnicityLabels = std::array<std::string, kEthnicityLabels>;
inline constexpr std::size_t kEthnicityLabelWidth[kEthnicityLabels] = {20, 20, 20, 20, 20, 20, 20, 10};
EthnicityLabels unpack_ethnicity_labels();
// Each label cut to its slot.
void pack_ethnicity_labels(const EthnicityLabels& labels);

// The two deductions named for the columns (PRLIM:Filename), or nullopt when the run picks the two
// taken most often.
std::optional<std::pair<std::uint16_t, std::uint16_t>> deduction_columns();
// Stores two deductions as ten digits; both 0 stores the default choice (blank).
void store_deduction_columns(std::uint16_t first, std::uint16_t second);

// Starting values of a new or reset definition (report type, dates, rate decimals).
void prime_certified_defaults();

}  // namespace qal::reports::compliance::certified
