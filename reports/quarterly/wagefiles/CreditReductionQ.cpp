#include "reports/quarterly/wagefiles/CreditReductionQ.h"

#include <algorithm>
#include <map>

#include "platform/data/records/PRState.h"

namespace qal::quarterly {
namespace {

struct CreditReductionState {
    const char* id;
    const char* name;
};

constexpr CreditReductionState kCreditReductionStates[] = {
    {"AL", "Alabama"},        {"AK", "Alaska"},        {"AZ", "Arizona"},
    {"AR", "Arkansas"},       {"CA", "California"},    {"CO", "Colorado"},
    {"CT", "Connecticut"},    {"DE", "Delaware"},      {"DC", "District of Columbia"},
    {"FL", "Florida"},        {"GA", "Georgia"},       {"HI", "Hawaii"},
    {"ID", "Idaho"},          {"IL", "Illinois"},      {"IN", "Indiana"},
    {"IA", "Iowa"},           {"KS", "Kansas"},        {"KY", "Kentucky"},
    {"LA", "Louisiana"},      {"ME", "Maine"},         {"MD", "Maryland"},
    {"MA", "Massachusetts"},  {"MI", "Michigan"},      {"MN", "Minnesota"},
    {"MS", "Mississippi"},    {"MO", "Missouri"},      {"MT", "Montana"},
    {"NE", "Nebraska"},       {"NV", "Nevada"},        {"NH", "New Hampshire"},
    {"NJ", "New Jersey"},     {"NM", "New Mexico"},    {"NY", "New York"},
    {"NC", "North Carolina"}, {"ND", "North Dakota"},  {"OH", "Ohio"},
    {"OK", "Oklahoma"},       {"OR", "Oregon"},        {"PA", "Pennsylvania"},
    {"PR", "Puerto Rico"},    {"RI", "Rhode Island"},  {"SC", "South Carolina"},
    {"SD", "South Dakota"},   {"TN", "Tennessee"},     {"TX", "Texas"},
    {"UT", "Utah"},           {"VT", "Vermont"},       {"VA", "Virginia"},
    {"WA", "Washington"},     {"WV", "West Virginia"}, {"WI", "Wisconsin"},
    {"WY", "Wyoming"},
};

}  // namespace

CreditReductionList& CreditReductionQ() {
    static CreditReductionList list;
    return list;
}

std::string CreditReductionStateName(const std::string& state) {
    for (const auto& s : kCreditReductionStates)
        if (state == s.id) return s.name;
    return "";
}

void BuildCreditReductionRates() {
    std::map<std::string, Decimal> rates;
    for (const auto& s : kCreditReductionStates) rates[s.id] = Decimal(0);
    rates["VI"] = Decimal::from_text("0.021");
    auto& f = Access_PRState();
    f.Clear();
    PRS = PRStateRecord{};
    f.Set(PRS_KEYSTATEID);
    while (f.Next() == data::Level::Benign)
        rates[PRS.StateID.clip()] = ((Decimal::from_text("5.4") - PRS.FUTACREDIT) / Decimal(100)).rounded(3);
    auto& q = CreditReductionQ();
    std::lock_guard g(q.lock);
    q.rows.clear();
    for (const auto& [id, rate] : rates) {
        CreditReductionRow r;
        r.RQSTATEID = id;
        r.RQREDUCTIONRATE = rate;
        q.rows.push_back(r);
    }
    q.position = 0;
}

}  // namespace qal::quarterly
