#pragma once
// Limit lines the report families share: fiscal periods with their labels, states, the employee
// selection (range or list, cut near the line's width with "...") and the tests on user-defined
// employee fields. Each family adds them in its own order and wording where it differs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EmployeeWalk.h"

namespace qal::core {

inline constexpr std::size_t kLimitLineWidth = 100;

// The 5-character label of a fiscal period of GLFISCAL, clipped ("" when there is none).
std::string fiscal_period_label(std::uint16_t period);
// "Fiscal Periods from (3)MAR25 to (5)MAY25" or "Fiscal Period (5)MAY25"; lead goes first
// ("Paid " gives "Paid Fiscal Periods from (").
std::string fiscal_period_line(std::string_view lead, std::uint16_t from, std::uint16_t to);
// caption + state + " - " + the state's name in PRState ("State of Residence: CA - California").
std::string state_line(std::string_view caption, std::string_view state);
// A line longer than a limit line cut at a blank near its end, "..." showing that it goes on.
std::string cut_limit_line(std::string text);

struct EmployeeLineStyle {
    bool sort_line = true;                   // "Sort by Employee ID" / "Sort by Employee Name" first
    std::size_t range_name_width = 0;        // names of an id range cut to this width (0: whole)
    std::string_view range_joiner = " TO ";  // between the two ends of a range
    bool single_employee_line = true;        // a range of one: "Employee: (4) name"
    bool range_as_ids = false;               // a range as its two ids alone: "Employees: 4 TO 9"
};
// The lines of the employee selection: none for all employees; for a range of ids "Employees: (4)
// name TO (9) name" (one employee: "Employee: (4) name"); for a range of names the stored names,
// the names of the range's ids where none is stored; for a list "Employees: (4) First Last,
// Suffix ..." cut to the line's width.
std::vector<std::string> employee_selection_lines(const EmployeeSelection& s, EmployeeLineStyle style = {});
// One "Employee User Defined: caption = value" line per test of the definition (captions of
// UserDef's file "PREmp").
std::vector<std::string> user_defined_lines(const EmployeeSelection& s);

}  // namespace qal::core
