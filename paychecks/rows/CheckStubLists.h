#pragma once
// The stub lists of one check: what each posted paycheck line adds to the pay lines, deductions,
// fringes, time off, prevailing-wage and distribution lists of the check image.
#include <cstdint>
#include <vector>

#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "platform/runtime/decimal.h"

namespace qal::paychecks {

// The state-level taxes of every state of the employee: state tax and deductions year to date,
// and the year to date of the "P" entries.
void AddPriorStateEntries(CheckImage& image, std::uint32_t employee, std::uint16_t year);
// The year-to-date entries from the prior figures of the earnings year, before the paychecks.
void AddPriorStubEntries(CheckImage& image, std::uint32_t employee, std::uint16_t year);
// The lines of the paycheck in the PRTrans buffer: distribution, prevailing-wage and pay lines,
// state-level taxes, deductions, union and cash fringes, the earned income credit.
void AddPaycheckStubLines(CheckImage& image, bool distribution, bool prevailing_wage);
// After the check's last paycheck: the union fringe year to date (once per check, without the
// paychecks of this check), the cash-fringe pay lines and the time off of the year.
void FinishStubLists(CheckImage& image, const std::vector<std::int32_t>& check_paychecks, std::uint16_t year);

// The stub lists of the run's earlier checks of the employee (separate checks) into the year to
// date of this one: deduction and state-tax entries (with their share of the deductions total),
// fringes, time off and employer accruals. Union fringes count them already (FinishStubLists
// reads their paychecks by check date).
void AddEarlierStubLists(CheckImage& image, const CheckImage& earlier);

// The posted paychecks one pay-list entry pays: its own paycheck when checks are separate, else
// every paycheck of the employee that is not paid (paid flag 0 or 2).
std::vector<std::int32_t> CheckPaychecks(const PayListEntry& entry, bool separate);
// Direct deposit under pre-notification: the deposit deductions of the paycheck in the PRTrans
// buffer go back into its net pay; both rows are written.
void RefundPrenoteDeposits();

// The entry of the deduction list of this type and id, made with the name when missing.
DeductionEntry& DeductionOf(CheckImage& image, const char* type, std::int32_t id, std::string_view name);
// A pay line by rate and text: the amounts added to an existing line, else a new line while the
// list holds fewer than `limit` ordinary lines (and never for a rate of 0 when `need_rate`).
void AddHourLine(const Decimal& rate, std::string_view text, const Decimal& hours, const Decimal& pay,
                 std::size_t limit, bool need_rate = true);

}  // namespace qal::paychecks
