#pragma once
// The statement data a certified run leaves for the statements of compliance: each job and
// week's entry with its taxes, assessments and deductions, the weeks without work, and the
// deduction lines a statement page prints.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "reports/compliance/certified/CertifiedModule.h"

namespace qal::reports::certified {

// The paycheck's deductions on the job's current statement (the last entry of the job): an
// assessment adds to its assessments, any other deduction to its deduction list; direct
// deposits and employer accruals are no deductions of the statement.
void add_statement_deductions(std::uint32_t trans, const std::string& job);

// A week the job was printed with work: its entry takes the week's taxes.
void close_worked_week(const std::string& job, const Decimal& fed, const Decimal& fica, const Decimal& state,
                       const Decimal& local);
// A week without work: the job is remembered for the payroll numbers and gets a no-work entry.
void close_week_without_work(const std::string& job, Day first_day, Day last_day);

struct StatementLine {
    std::string text;  // empty: a free line the page draws blank
    Decimal amount;
};
// The deduction lines of the entry's statement page: local tax, assessments, then the entry's
// deductions by description. A page has 17 lines (15 on the Florida form); deductions beyond
// them are summed into its last line, never dropped.
std::vector<StatementLine> statement_lines(const StatementEntry& entry, std::size_t lines = 17);

// A statement's day in words: "14th day of June, 2024".
std::string day_in_words(Day d);

// The job's remarks on a statement's two lines: 55 characters a line (40 when written in
// capitals), broken at the first blank from there on, else cut ten characters later with a "-".
std::pair<std::string, std::string> remark_lines(const std::string& remarks);

}  // namespace qal::reports::certified
