#include "paychecks/distribution/PayStubSelection.h"

#include <algorithm>

#include "core/PaycheckSelection.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

using data::Level;

bool paycheck_selected(const PRLimitsRecord& d, bool deposits_only) {
    // Check numbers of digits compare as numbers: 1000 lies between 999 and 1001.
    core::PaycheckSelection selection;
    selection.paid_only = false;
    selection.unvoided = true;
    selection.by_checks = d.SELECTEDACCOUNTS == 1;
    selection.first_check = d.AccountFrom.clip();
    selection.last_check = d.AccountTo.clip();
    if (!selection.takes(PRTR)) return false;
    if (d.SELECTEDCHECKDATES == 1 && (PRTR.CheckDate < d.CHECKDATEFROM || PRTR.CheckDate > d.CHECKDATETO))
        return false;
    return !deposits_only || PRTR.DirectDeposit == 1;
}

}  // namespace

std::vector<std::uint32_t> PayStubEmployeeList(std::uint32_t limit_id) {
    std::vector<std::uint32_t> values;
    auto& ll = Access_LimList();
    ll.Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = limit_id;
    LL.ListName = "EmployeeID";
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == Level::Benign && text_equal(LL.LimitsFile.view(), "PRLimits") &&
           LL.LimitID == limit_id && text_equal(LL.ListName.view(), "EmployeeID"))
        values.push_back(static_cast<std::uint32_t>(LL.Numeric));
    return values;
}

PayStubSelection SelectPayStubChecks(const PRLimitsRecord& d, bool deposits_only) {
    PayStubSelection out;
    const std::vector<std::uint32_t> list =
        d.SELECTEDEMPLOYEES == 2 ? PayStubEmployeeList(d.LimitID) : std::vector<std::uint32_t>{};
    std::vector<PREmpRecord> employees;
    auto& emp = Access_PREmp();
    emp.Clear();
    if (d.SELECTEDEMPLOYEES == 1) {
        PRE.EmployeeID = d.EMPLOYEEFROM;
        emp.Set(PRE_KEYEMPLOYEEID, PRE_KEYEMPLOYEEID);
    } else {
        emp.Set(PRE_KEYEMPLOYEEID);
    }
    while (emp.Next() == Level::Benign) {
        if (d.SELECTEDEMPLOYEES == 1 && PRE.EmployeeID > d.EMPLOYEETO) break;
        if (d.SELECTEDEMPLOYEES == 2 && std::find(list.begin(), list.end(), PRE.EmployeeID) == list.end())
            continue;
        employees.push_back(PRE);
    }
    auto& tr = Access_PRTrans();
    for (const PREmpRecord& person : employees) {
        const std::uint32_t id = person.EmployeeID;
        // an executive the user may not see is counted only when a check of the selection is his
        const bool hidden = person.Executive && !EXECPR;
        tr.Clear();
        PRTR.EmployeeID = id;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        while (tr.Next() == Level::Benign && PRTR.EmployeeID == id) {
            if (!paycheck_selected(d, deposits_only)) continue;
            if (hidden) {
                ++out.skipped_executives;
                break;
            }
            const std::string number = PRTR.CheckNo.clip();
            if (std::any_of(out.checks.begin(), out.checks.end(), [&](const PayStubEntry& e) {
                    return e.EmployeeID == id && e.CheckNumber == number;
                }))
                continue;
            PayStubEntry e;
            e.EmployeeID = id;
            e.FullName = cut(person.FullName.clip(), 40);
            e.CheckNumber = number;
            e.SortName = person.LastName.clip() + person.FirstName.clip() + person.Middle.clip();
            e.CheckDate = PRTR.CheckDate;
            e.PeriodEndDate = PRTR.PeriodEndDate;
            out.checks.push_back(std::move(e));
        }
    }
    return out;
}

}  // namespace qal::paychecks
