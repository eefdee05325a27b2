#pragma once
// The certified payroll's text files: the CSV layout (41 columns), CSV B (132) and the
// pipe-separated TXT (MD) layout (62 fields): their header lines, the row of a worker's craft
// block on a job and week, and the TXT (MD) row of a week without work. CSV values are quoted as RFC
// 4180 says, a pipe never stands inside a TXT (MD) value, and numbers are never "######".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/datetime.h"

#include "platform/runtime/decimal.h"
#include "reports/compliance/certified/CraftBlock.h"
#include "reports/compliance/certified/PaycheckFigures.h"

namespace qal::reports::compliance::certified {

struct CsvWorker {
    std::string first, middle, last;
    std::int64_t ssn = 0;      // the nine-digit number
    bool may_see_ssn = false;  // the user's right to see employee identification
    std::string craft, craft_text;
};

// "FirstName,Middle,LastName,SSN,..." : 41 columns.
std::string_view csv_header();
// A value in double quotes, its own quotes doubled.
std::string csv_quoted(std::string_view value);
// The row of one craft block: the paycheck's taxes, deductions, gross and net on its first row,
// zero on the others.
std::string csv_row(const CsvWorker& worker, const CertifiedEntry& entry);

// The paycheck's withheld deductions as the electronic files list them, in the paycheck's order,
// at most `most` of them.
std::vector<const PaycheckDeduction*> export_deductions(const PaycheckFigures& figures, std::size_t most);

// What the run holds at a craft block. The writers read the worker (PRE) and, for TXT (MD), the
// job (JCH) from their buffers.
struct ExportRow {
    std::uint32_t payroll_number = 0;
    Day week_end = 0;
    std::string craft;
    std::string federal_id;  // the company's federal id as stored
    bool may_see_ssn = false;
    CertifiedEntry entry;
};

// "PayrollNumber,WeekEndDate,AssignedEmpID,..." : 132 columns.
std::string_view csv_b_header();
std::string csv_b_row(const ExportRow& row);
// 62 fields, each followed by "|".
std::string txt_row(const ExportRow& row);
std::string txt_no_work_row(std::string_view federal_id, std::string_view wage_decision, Day week_end);

// The federal id's digits: the files' base name and first TXT (MD) field.
std::string federal_id_digits(std::string_view federal_id);
// A CSV value quoted only when it holds a comma, a quote or a line end (RFC 4180).
std::string csv_field(std::string_view value);

}  // namespace qal::reports::compliance::certified
