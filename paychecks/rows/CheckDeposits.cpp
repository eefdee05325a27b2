#include "paychecks/rows/CheckDeposits.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PREmp.h"
#include "platform/siblings/posting/accumulators.h"

namespace qal::paychecks {

bool PaidByVoucher(const PREmpRecord& employee) {
    return employee.DirectDeposit == 1 && employee.DirectDepositFullAmt == 1 && FORCEPAYCHECKS == 0;
}

void CheckDeposits::add(const PRTransRecord& paycheck) {
    // A paycheck not paid yet is marked a deposit only by its payment: the voucher it prints on
    // deposits its net.
    PRTransRecord t = paycheck;
    if (t.Paid != 1 && PaidByVoucher(PRE)) t.DirectDeposit = 1;
    for (const auto& [account, amount] : posting::deposits_of(t)) by_account_[account] += amount;
}

void CheckDeposits::write(PRCPrintRecord& row) const {
    const std::uint32_t full = posting::full_amount_account(PRE);
    std::vector<std::pair<std::uint32_t, Decimal>> order;
    for (const auto& [account, amount] : by_account_)
        if (account != full && !amount.is_zero()) order.emplace_back(account, amount);
    if (const auto it = by_account_.find(full); it != by_account_.end() && !it->second.is_zero())
        order.emplace_back(full, it->second);
    for (std::size_t i = 0; i < kDepositSlots; ++i) {
        row.*kDepositName[i] = "";
        row.*kDepositAmount[i] = Decimal();
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t slot = std::min<std::size_t>(i, kDepositSlots - 1);
        const bool others = order.size() > kDepositSlots && slot == kDepositSlots - 1;
        row.*kDepositName[slot] = others ? std::string("Other accounts") : DepositCaption(order[i].first);
        row.*kDepositAmount[slot] = Decimal(row.*kDepositAmount[slot]) + order[i].second;
    }
}

std::string DepositCaption(std::uint32_t account) {
    auto& dd = Access_PRDDep();
    dd.Clear();
    PRDD.RECORDID = account;
    if (dd.TryFetch(PRDD_KEYRECORDID) != Level::Benign) return "Account " + std::to_string(account);
    const std::string number = PRDD.Account.clip();
    std::string tail = text_equal(PRDD.TYPE.view(), "S") ? " Savings" : " Checking";
    if (!number.empty()) tail += " ..." + (number.size() > 4 ? number.substr(number.size() - 4) : number);
    const std::size_t room = 40 - tail.size();
    return clip(cut(PRDD.BankName.clip(), room)) + tail;
}

}  // namespace qal::paychecks
