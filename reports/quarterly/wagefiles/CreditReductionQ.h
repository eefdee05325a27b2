#pragma once
// The Form 940 credit-reduction list: one row per state with its credit-reduction rate, the FUTA
// taxable wages paid there and the reduction. One list for the process; the Form 940 set-up
// builds it, UpdateCreditReductionQ edits its current row, Schedule A prints it.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::quarterly {

struct CreditReductionRow {
    std::uint8_t RQTAGGED = 0;      // unemployment tax was paid in this state
    std::int32_t RQTAGGEDICON = 1;  // 2 tagged, 1 not
    FixedString<2> RQSTATEID;
    DecimalField<15, 2> RQTAXABLEWAGES;
    DecimalField<5, 3> RQREDUCTIONRATE;  // a fraction: 0.003 is 0.3 percent
    DecimalField<15, 2> RQREDUCTIONAMOUNT;
    DecimalField<15, 2> RQQ1AMOUNT, RQQ2AMOUNT, RQQ3AMOUNT, RQQ4AMOUNT;
};

struct CreditReductionList {
    std::mutex lock;
    std::vector<CreditReductionRow> rows;  // sorted by state
    CreditReductionRow buffer;             // the current row's values
    std::size_t position = 0;              // 1-based position of the current row, 0 none
};
CreditReductionList& CreditReductionQ();

// Rebuilds the rows with their rates: each state record's (5.4 - federal unemployment credit)
// / 100 to three places; the other states, DC and PR 0; VI 0.021 unless it has a record.
void BuildCreditReductionRates();

// The state's name for the 50 states, "District of Columbia" and "Puerto Rico"; blank otherwise.
std::string CreditReductionStateName(const std::string& state);

}  // namespace qal::quarterly
