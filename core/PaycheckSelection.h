#pragma once
// The paychecks a report takes of the posted ones: paid, unvoided, of a checking account, of a
// range of check numbers. The void rule lives here once: a voided paycheck and its reversal name
// each other in PRTR:Voided, so a report that leaves voids out drops both and one that sums them
// gets nothing from the pair; the reversal's number is its original's with ":V", and it goes on
// the register where its original goes.
#include <string>
#include <string_view>

#include "platform/data/records/PRTrans.h"

namespace qal::core {

// A reversal's check number: "<original>:V".
bool is_reversal_check(std::string_view check_no);
// The number of the check a reversal reverses; any other number as it is.
std::string_view original_check(std::string_view check_no);
// Check numbers by value when both are whole numbers ("999" before "1000"), else as text.
int compare_check_numbers(std::string_view a, std::string_view b);

// Part of a voided pair (the voided paycheck or its reversal).
inline bool is_voided(const PRTransRecord& t) {
    return t.Voided != 0;
}

struct PaycheckSelection {
    bool paid_only = true;  // PRTR:Paid 1 (printed and posted)
    bool unvoided = false;  // voided pairs left out
    bool by_account = false;
    std::string account;     // its checking account
    bool by_checks = false;  // check numbers first..last, a reversal's by its original's
    std::string first_check, last_check;

    bool takes(const PRTransRecord& t) const;
};

// A paycheck's checking account. A reversal written before reversals kept theirs carries none:
// it is its original's.
std::string paycheck_account(const PRTransRecord& t);

}  // namespace qal::core
