#pragma once
// The Form 941 figures: the derived lines, the liabilities by month and day (Schedule B), the
// figures of a quarter from the payroll history, the check of the liability against line 12, and
// the figures kept in section "941" of "forms.ini".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/files.h"
#include "reports/quarterly/forms/FederalForms.h"

namespace qal::reports::quarterly::forms {

// Column 2 of 5a to 5d, 5e, 6, 10, 12, the month total of line 16, and 14 or 15.
void Recompute941Lines(Form941Figures& f);

// Every day list back to 31 entries, day = position, amount 0.
void ResetDayLists(Form941Figures& f);
// Sums the day lists into the month totals and the quarter's total.
void TotalScheduleB(Form941Figures& f);
// "ScheduleB - Daily Tax Liability", with the quarter's total in brackets when it is not zero.
std::string ScheduleBTitle(const Form941Figures& f);
// Adds a paycheck's liability to its month of the quarter and to the entry of its day.
void AddLiability(Form941Figures& f, Day check_date, const Decimal& liability);

// The last day of a quarter (0 for another quarter value).
Day QuarterEnd(int year, int quarter);

// What the history pass read, beside the figures it set.
struct HistoryPass {
    // Employees with paid paychecks in the quarter but no prior figures of the year: counted on
    // neither side.
    std::vector<std::uint32_t> without_prior;
};
// Fills lines 1, 2, 3, 5a to 5d column 1, 7, 13, the month liabilities and the day lists of the
// quarter and year from the prior figures and the paid paychecks; then recomputes. The progress
// is told after each employee (0 to 100).
HistoryPass Compute941FromHistory(Form941Figures& f, std::uint16_t year, bool include_tax_deferred,
                                  const std::function<void(double)>& progress = {});

// The employee share's fractions of cents: what the paychecks withheld less 6.2% of the social
// security wages, 1.45% of the Medicare wages and 0.9% of the Additional Medicare wages, each
// rounded to the cent; nothing when it is more than the rounding of that many paychecks (half a
// cent per paycheck per share).
std::optional<Decimal> EmployeeShareFractions(const Decimal& withheld, const Decimal& ss_wages,
                                              const Decimal& mc_wages, const Decimal& additional_wages,
                                              std::size_t paychecks);
// Whether a gap between the liabilities and the return is no more than the employer shares'
// rounding of that many paychecks.
bool WithinPaycheckRounding(const Decimal& gap, std::size_t paychecks);

// The liability check before printing: the difference between the liability and line 12 with the
// question's text, or nothing when no question is asked.
struct LiabilityDifference {
    Decimal difference;
    std::string text;
};
std::optional<LiabilityDifference> Check941Liability(Form941Figures& f);

// Section "941" of "forms.ini".
FileResult Save941Figures();
void Restore941Figures();

}  // namespace qal::reports::quarterly::forms
