#pragma once
// The posted-timesheet export's layout: the fields a column may hold, the settings row
// (JCLimits "PRCkExport") with its destination folder, and the column rows (LimList, one per
// column: abbreviation, two-digit field number and heading in the text, the deduction or
// other-pay type in the number). Shared by the settings windows and the export file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/queue.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

// One field a column may hold, with the heading proposed when it is added.
struct ExportField {
    std::string_view name;          // "Regular Hours"
    std::string_view abbreviation;  // "RH"
    std::string_view heading;       // "E_Hourly Regular_Hours"; empty for Deduction and Other Pay
};

inline constexpr ExportField kExportFields[] = {
    {"Employee ID", "ID", "Key"},
    {"Full Name", "FN", "#Full Name"},
    {"Check Date", "CD", "Check Date"},
    {"Period End Date", "ED", "Period End Date"},
    {"Timesheet Date", "TD", "E_Timesheet Date"},
    {"Job ID", "JI", "E_Job ID"},
    {"Certified Craft", "CC", "E_Certified Craft"},
    {"Regular Hours", "RH", "E_Hourly Regular_Hours"},
    {"Regular Rate", "RR", "E_Hourly Regular_ORRate"},
    {"Overtime Hours", "OH", "E_Overtime_Hours"},
    {"Overtime Rate", "OR", "E_Overtime_ORRate"},
    {"Premium Hours", "PH", "E_Double Time_Hours"},
    {"Premium Rate", "PR", "E_Double Time_ORRate"},
    {"Vacation Hours", "VH", "E_Vacation_Hours"},
    {"Vacation Rate", "VR", "E_Vacation_ORRate"},
    {"Sick Hours", "SH", "E_Sick_Hours"},
    {"Sick Rate", "SR", "E_Sick_ORRate"},
    {"Deduction", "DE", ""},
    {"Other Pay", "OP", ""},
    {"Fringe Benefits", "FR", "E_Fringe_Benefits"},
};

inline constexpr std::string_view kExportSettingsReport = "PRCkExport";
inline constexpr std::string_view kExportLimitsFile = "JCLimits";
// Field numbers are stored as two digits.
inline constexpr std::size_t kMaxExportColumns = 99;
inline constexpr std::size_t kExportHeadingWidth = 25;

// The field of an abbreviation; nullptr for one not in the table.
const ExportField* export_field(std::string_view abbreviation);
const ExportField* export_field_named(std::string_view name);

// One column of the layout.
struct ExportColumn {
    std::uint16_t field_number = 0;  // 1..99, the column's position
    std::string abbreviation;        // "JI"
    std::string heading;             // up to 25 characters
    std::uint32_t number = 0;        // deduction number ("DE") or other-pay type ("OP")
};

// The stored text of a column: "JI03E_Job ID", blank-padded to 30.
std::string export_column_text(const ExportColumn& column);
ExportColumn export_column_from(std::string_view text, std::uint32_t number);

// Fetches the settings row into the JCLimits buffer; false when the company has none.
bool fetch_export_settings();
// The settings row, created (owned by UserID) when missing; false when it cannot be written.
bool fetch_or_create_export_settings();

// The columns of the settings row with that id, in stored order.
std::vector<ExportColumn> load_export_columns(std::uint32_t limit_id);
// Replaces the stored columns with these, in this order, in one transaction: either every row is
// replaced or nothing changes (the caller is told why). More than 99 columns are refused.
bool save_export_columns(std::uint32_t limit_id, const std::vector<ExportColumn>& columns);

// ----- what the settings window and its column window share while they are open -----

// A column being edited: the settings window's list.
struct UsedColumn {
    std::uint16_t SORTID = 0;  // field number
    FixedString<2> COLUMN;     // spreadsheet name of the position
    FixedString<22> FIELDNAME;
    FixedString<25> COLUMNHEADER;
    std::uint16_t DEDUCTIONNO = 0;
    std::uint32_t OTHERPAYID = 0;
    FixedString<2> ABBREVIATION;
};

// A field the column window offers.
struct AvailableField {
    FixedString<22> FIELDNAME;
    FixedString<2> ABBREVIATION;
};

struct ExportSetupState {
    Queue<UsedColumn> UQ;  // kept in field-number order
    Queue<AvailableField> AQ;
    UsedColumn row;                     // the row the column window edits
    FixedString<2> ExportColumnStatus;  // "A" adding or "C" changing, then "C" cancelled or "O" OK
};
// One per thread.
ExportSetupState& ExportSetup();

}  // namespace qal::paychecks
