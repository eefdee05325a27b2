#pragma once
// The accounts a check deposits to, as its stub and voucher list them: the posting's deposits of
// each of the check's paychecks (deduction deposits, and a full-amount depositor's net), added by
// account.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/decimal.h"

namespace qal::paychecks {

inline constexpr int kDepositSlots = 4;
inline constexpr std::array<FixedString<40> PRCPrintRecord::*, kDepositSlots> kDepositName{
    &PRCPrintRecord::DepositName1, &PRCPrintRecord::DepositName2, &PRCPrintRecord::DepositName3,
    &PRCPrintRecord::DepositName4};
inline constexpr std::array<DecimalField<15, 2> PRCPrintRecord::*, kDepositSlots> kDepositAmount{
    &PRCPrintRecord::Deposit1, &PRCPrintRecord::Deposit2, &PRCPrintRecord::Deposit3,
    &PRCPrintRecord::Deposit4};

// The employee's paychecks print as a direct-deposit voucher: paid wholly by direct deposit,
// unless the run forces paper checks.
bool PaidByVoucher(const PREmpRecord& employee);

class CheckDeposits {
  public:
    // Adds the deposits of the paycheck; uses the PRTDed, PRDed, PREmpD and PREmp buffers.
    void add(const PRTransRecord& paycheck);
    // The row's deposit slots: each account a deduction deposits to in record order, then the
    // full-amount account (PREmp's, from the PREmp buffer) that takes the net; from the last slot
    // on, further accounts are summed as "Other accounts".
    void write(PRCPrintRecord& row) const;
    bool empty() const { return by_account_.empty(); }

  private:
    std::map<std::uint32_t, Decimal> by_account_;  // PRDD:RECORDID
};

// "Saver Bank Savings ...3344": the account's bank, its kind and the last four of its number, cut
// to the slot's 40 characters by shortening the bank.
std::string DepositCaption(std::uint32_t account);

}  // namespace qal::paychecks
