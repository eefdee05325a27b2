#include "employees/EmployeeFormValues.h"

#include <algorithm>

#include "employees/EmployeeRows.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/text.h"

namespace qal::employees {

void CollectDeductionNumbers(std::uint32_t employee_id) {
    DeductionNumberList.clear();
    auto& file = Access_PREmpD();
    KeptRecord keep(file);
    data::View rows(file);
    rows.Order(PRED_KEYEMPLOYEEDED);
    rows.Range({Value(static_cast<long long>(employee_id))});
    if (rows.Open() != data::Level::Benign) return;
    while (rows.Next() == data::Level::Benign) DeductionNumberList.push_back(PRED.DedNumber);
    rows.Close();
}

void BuildBankList() {
    BankList.clear();
    auto& file = Access_PRDDep();
    KeptRecord keep(file);
    data::View rows(file);
    if (rows.Open() != data::Level::Benign) return;
    while (rows.Next() == data::Level::Benign) {
        BankListEntry e{PRDD.BankName.clip(), PRDD.Routing.clip()};
        const bool known = std::any_of(BankList.begin(), BankList.end(), [&](const BankListEntry& b) {
            return b.name == e.name && b.routing == e.routing;
        });
        if (!known) BankList.push_back(std::move(e));
    }
    rows.Close();
    std::stable_sort(BankList.begin(), BankList.end(),
                     [](const BankListEntry& a, const BankListEntry& b) { return a.name < b.name; });
}

bool LocalityStates::allows(const std::string& state) const {
    const std::string s = clip(state);
    return std::any_of(states.begin(), states.end(), [&](const std::string& x) { return x == s; });
}

void CollectLocalityStates(std::uint32_t employee_id) {
    EmployeeLocalityStates.states.clear();
    auto& file = Access_PREmpS();
    KeptRecord keep(file);
    data::View rows(file);
    rows.Order(PRES_KEYEMPLOYEESTATE);
    rows.Range({Value(static_cast<long long>(employee_id))});
    if (rows.Open() != data::Level::Benign) return;
    while (rows.Next() == data::Level::Benign) EmployeeLocalityStates.states.push_back(PRES.StateID.clip());
    rows.Close();
}

}  // namespace qal::employees
