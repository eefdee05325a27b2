#pragma once
// The employee's running figures: week to date (posted, not yet paid), month to date, quarter
// and year to date (paid) on the employee, its states and localities; the set-up's week-to-date
// state and local sums; direct-deposit accounts; job cost to date.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/siblings/posting/ledger.h"
#include "platform/siblings/posting/prior_figures.h"

namespace qal::posting {

class SetupReader;

// Where a payment's earnings year stands among the employee's years of prior figures.
enum class PaidYear : std::uint8_t {
    Current,  // the latest year with figures
    New,      // the first payment of a later year: year-to-date figures restart
    Older,    // a void of an earlier year: only its prior figures move
};
// Call before the payment moves PRPrior.
PaidYear paid_year(const PRTransRecord& t);

// The set-up's week-to-date sums by state (PRState) and locality (PRLocal) a call moves,
// gathered per paycheck and written once before its commit.
class SetupWeekSums {
  public:
    void add(const PaidFigures& f, int sign);
    void write();  // throws WriteFailed

  private:
    static constexpr std::size_t kStateSums = 10;
    std::map<std::string, std::array<Decimal, kStateSums>> states_;
    std::map<std::string, Decimal> locals_;
};

// A posted unpaid paycheck adds (sign 1) to the week-to-date sums its payment or void takes
// back (sign -1): the employee's, its states' and localities', and (through sums) those of
// PRState/PRLocal. employee_too changes the employee's buffer further before it is saved. With
// read, a state or locality row the posting's read of the employee knows to be missing is added
// without asking the database first; an employee whose row it did not read whole has its sums
// alone read and written back, with the fields employee_too changes (too_fields).
void add_week_to_date(const PRTransRecord& t, const PaidFigures& f, int sign, SetupWeekSums& sums,
                      const std::function<void()>& employee_too = {}, SetupReader* read = nullptr,
                      std::span<const char* const> too_fields = {});

// The rows a week's posting writes sums into, and of each the fields it writes, with the named
// others (field names as literals): all a posting that reads the row again to write it needs.
enum class WeekRow : std::uint8_t { Employee, State, Locality };
std::vector<std::string_view> week_sum_fields(WeekRow row, std::span<const char* const> others = {});

// A payment adds to the month (zeroed when its period is a new one), quarter and year to date;
// in a new year the previous year's figures move to the PY fields first.
void add_paid_to_date(const PRTransRecord& t, const PaidFigures& f, PaidYear year);

// The employee's full-amount deposit account (PRDD:RECORDID, kept as digits in
// PRE:DirectDepAccountNumber); 0 when none is named.
std::uint32_t full_amount_account(const PREmpRecord& e);

// The deposits of a paycheck's direct-deposit deductions, and of a full-amount depositor's
// voucher its net, by account (PRDD:RECORDID; negative for a reversal). Uses the PRTDed, PRDed,
// PREmpD and PREmp buffers.
std::map<std::uint32_t, Decimal> deposits_of(const PRTransRecord& t);

// Direct-deposit accounts of the employees a check run pays: CURRENT = this run's deposit,
// YTD += it (restarted in a new year).
class DepositRun {
  public:
    void paid(const PRTransRecord& t, PaidYear year);

  private:
    std::set<std::uint32_t> seen_;
};

// A voided payment's deposits come off the accounts' year to date (the reversal's negated rows;
// a void of an earlier year's check leaves this year's figure alone). CURRENT stays the run's.
void take_back_deposits(const PRTransRecord& reversal, PaidYear year);

// The deposits of a paid paycheck's direct-deposit deductions leave the direct-deposit cash
// account: one pair of rows each (debit wages payable).
void deposit_rows(const PRTransRecord& t, const std::string& wages_payable, const std::string& cash, Day date,
                  std::uint16_t period, std::vector<LedgerRow>& rows);

// JCC:CostToDate += every amount the rows charge to a job and cost code.
void charge_job_costs(const std::vector<LedgerRow>& rows);

// The same charges gathered from a posting's rows handed over in parts, written once at the end.
class JobCharges {
  public:
    void add(const std::vector<LedgerRow>& rows);
    void write();  // throws WriteFailed

  private:
    std::map<std::pair<std::string, std::string>, Decimal> charged_;
};

}  // namespace qal::posting
