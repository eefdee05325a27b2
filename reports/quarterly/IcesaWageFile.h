#pragma once
// The state unemployment report's fixed-width wage file for one state and quarter: transmitter
// "A", authorization "B", employer "E", one "S" per employee, total "T" and final "F" records of
// 275 characters, CR LF after each but the last; Maryland leaves out "B" and fills fewer fields.
// The layout is icesa_file_text() alone, a table of the wage-file frame per record and variant;
// gather_icesa_input() reads what it needs from the files and write_icesa_file() is the report's
// file step.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::quarterly {

inline constexpr std::size_t kIcesaRecordLength = 275;

// The two-digit FIPS code of a state ("" for a state outside the table, such as "DC").
std::string_view fips_code(std::string_view state);

struct IcesaEmployer {
    std::string name, address, city, zip, phone, fein;
};

struct IcesaWorker {
    std::int32_t ssn = 0;
    std::string last, first, middle;
    Decimal quarter_gross, excess, taxable;
    std::array<bool, 3> worked{};  // paid for a pay period including the 12th of each month
};

struct IcesaInput {
    std::string state;  // two letters; "MD" writes the Maryland variant
    int year = 0;
    int quarter = 0;      // 1 to 4
    std::string account;  // the definition's account number, as stored (12 characters)
    std::string tax_id;   // the state's employer id (PRS:TaxID)
    Decimal rate;         // the employer's unemployment rate in percent (2.7)
    Day made = 0;         // the day the file is made
    IcesaEmployer employer;
    std::vector<IcesaWorker> workers;
};

struct IcesaText {
    std::string text;
    std::string refused;  // why the file cannot be written; empty when text holds it
    bool ok() const { return refused.empty(); }
};

// The file's whole text, or the first value that does not fit its field (a blank state, a
// negative amount, a telephone number of more than ten digits, a rate of 100 percent or more).
IcesaText icesa_file_text(const IcesaInput& in);

// Taxable wages of the quarter: the quarter's gross G as far as the year's gross Y through the
// quarter stays within the limit (a limit of 0 taxes nothing).
Decimal icesa_taxable_wages(const Decimal& quarter_gross, const Decimal& year_gross, const Decimal& limit);

// An entry of the report's employee list, in print order: the employee and the wages in excess of
// the unemployment limit the report printed (0 for one it did not print).
struct IcesaEntry {
    std::uint32_t employee = 0;
    Decimal excess;
};

// Reads Systems, the state's PRState row, each employee's PREmp and PRPriorS rows of the year and
// the distribution lines of the quarter's window into the file's input.
IcesaInput gather_icesa_input(std::string_view state, int year, int quarter, std::string_view account,
                              const std::vector<IcesaEntry>& entries);

// Whether the employer's name, address, city and ZIP code the A, B and E records need are all
// there; else the error list holds a "Must NOT be blank." row for each missing field.
bool icesa_employer_complete(const IcesaInput& in);

// The report's file step: "Wages_Q" + quarter + ".txt" in the company data folder, written whole
// (owner only) and shown; a user without the Social Security right gets a message and no file,
// an employer without name or address the error list and no file.
// True when the file was written.
bool write_icesa_file(std::string_view state, int year, int quarter, std::string_view account,
                      const std::vector<IcesaEntry>& entries);

}  // namespace qal::reports::quarterly
