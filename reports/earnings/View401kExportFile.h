#pragma once
// The 401k audit file of a deduction definition: one row per selected employee in each of the two
// layouts a plan's record keeper reads, and the file written from the layout shown.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::earnings {

struct Style1Row {
    std::string plan, ssn, last, first, gender;
    Day pay_date = 0, birth = 0, hire = 0, termination = 0, rehire = 0;
    std::string address1, address2, city, state, zip, marital, phone, work_phone, email;
    Decimal period_gross, period_hours, ytd_gross, ytd_hours;
    Decimal pretax_rate, pretax, roth_rate, roth, match, loans;
    std::uint32_t employee_id = 0;
    std::string full_name;
};

struct Style2Row {
    std::string ssn, full_name;
    Day birth = 0, hire = 0;
    Decimal salary, hours, gross, pretax, roth, match, pretax_rate, roth_rate;
    std::string address1, address2, city, state, zip;
    std::uint32_t employee_id = 0;
    std::string last, first, middle;
};

struct Export401kRows {
    std::vector<Style1Row> style1;
    std::vector<Style2Row> style2;
};

// The rows of the definition whose id ReportFilter holds; false (after telling the person) when the
// employee range cannot be walked. From one_pass_from employees on, the paychecks and their
// deductions are read in one pass over each file instead of by employee.
inline constexpr std::int64_t k401kOnePassFrom = 200;
bool Build401kRows(Export401kRows& rows, std::int64_t one_pass_from = k401kOnePassFrom);

// The lines of the file: the header (when asked) and one line per row, every field quoted.
std::vector<std::string> Style1Lines(const std::vector<Style1Row>& rows, bool header);
std::vector<std::string> Style2Lines(const std::vector<Style2Row>& rows, bool header);

}  // namespace qal::reports::earnings
