#include "core/PaycheckSelection.h"

#include <algorithm>

#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace qal::core {
namespace {

constexpr std::string_view kReversal = ":V";

std::string digits_only(std::string_view s) {
    const std::string t = trim(s);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    const auto first = t.find_first_not_of('0');
    return first == std::string::npos ? "0" : t.substr(first);
}

}  // namespace

bool is_reversal_check(std::string_view check_no) {
    const std::string t = trim(check_no);
    return t.size() > kReversal.size() &&
           t.compare(t.size() - kReversal.size(), kReversal.size(), kReversal) == 0;
}

std::string_view original_check(std::string_view check_no) {
    while (!check_no.empty() && check_no.back() == ' ') check_no.remove_suffix(1);
    if (!is_reversal_check(check_no)) return check_no;
    check_no.remove_suffix(kReversal.size());
    return check_no;
}

int compare_check_numbers(std::string_view a, std::string_view b) {
    const std::string da = digits_only(a), db = digits_only(b);
    if (!da.empty() && !db.empty()) {
        if (da.size() != db.size()) return da.size() < db.size() ? -1 : 1;
        return da.compare(db) < 0 ? -1 : da.compare(db) > 0 ? 1 : 0;
    }
    return text_compare(a, b);
}

std::string paycheck_account(const PRTransRecord& t) {
    std::string account = t.CheckingAccount.clip();
    if (!account.empty() || !is_voided(t) || !is_reversal_check(t.CheckNo.view())) return account;
    // Read through the alias: the caller's walk of PRTrans keeps its place.
    auto& other = Access_PRTRANSALIAS();
    PRTR1.TransID = static_cast<std::int32_t>(t.Voided);
    if (other.TryFetch(PRTR1_KEYTRANSID) != data::Level::Benign) return account;
    return PRTR1.CheckingAccount.clip();
}

bool PaycheckSelection::takes(const PRTransRecord& t) const {
    if (paid_only && t.Paid != 1) return false;
    if (unvoided && is_voided(t)) return false;
    if (by_checks) {
        const std::string_view number = original_check(t.CheckNo.view());
        if (compare_check_numbers(number, first_check) < 0 || compare_check_numbers(number, last_check) > 0)
            return false;
    }
    return !by_account || text_equal(paycheck_account(t), account);
}

}  // namespace qal::core
