#pragma once
// The standard state report's wage file: one line per printed detail line of every state of the
// run, "State_Wages_Q" + quarter + "_" + year + ".csv" in the company data folder. A name holding
// a comma, a quote or a line break is quoted (quotes doubled), so no field ever shifts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/decimal.h"

namespace qal::reports::quarterly {

struct StateWageRow {
    std::int32_t ssn = 0;  // 0 unless the user may see Social Security numbers
    std::string first, middle_initial, last;
    Decimal gross, withholding;
};

// One line of the file, without its line end.
std::string state_wage_csv_line(const StateWageRow& row);
// The file's name for a quarter and year.
std::string state_wage_csv_name(int quarter, int year);
// The line and its CR LF after the text so far: a run's lines go straight into the file's text,
// never held beside it as rows.
void add_state_wage_csv_line(std::string& text, const StateWageRow& row);
// Writes the text whole, owner only, into the data folder, shows it and says so; every failure is
// told and no "Export File Created" follows it. True when written.
bool write_state_wage_csv_text(const std::string& text, int quarter, int year);
// The same for rows.
bool write_state_wage_csv(const std::vector<StateWageRow>& rows, int quarter, int year);

}  // namespace qal::reports::quarterly
