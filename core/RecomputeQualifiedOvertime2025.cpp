#include "core/RecomputeQualifiedOvertime2025.h"

#include <array>
#include <vector>

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::core {
namespace {

using data::Level;

// Pay above the regular rate on one paycheck: products kept exact and the paycheck's sum brought
// to the cent once, as the posting of the payment works it out.
Decimal overtime_premium(std::int32_t trans) {
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.TransID = trans;
    det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    Decimal sum;
    while (det.Next() == Level::Benign && PRDET.TransID == trans) {
        const Decimal rate = Decimal::from_double(PRDET.RegRate, 6);
        if (!PRDET.OvtEarnings.is_zero()) sum += Decimal(PRDET.OvtEarnings) - rate * Decimal(PRDET.OvtHours);
        if (!PRDET.PremiumEarnings.is_zero())
            sum += Decimal(PRDET.PremiumEarnings) - rate * Decimal(PRDET.PremiumHours);
    }
    return sum.rounded(2);
}

// The employee's stored record takes the date and nothing else; the buffer keeps the person's
// unsaved changes, and the file's copy of the row read is the stamped one, so the employee form
// still saves over it.
bool stamp_employee(Day when) {
    auto& emp = Access_PREmp();
    const PREmpRecord unsaved = PRE;
    PRE = PREmpRecord{};
    PRE.EmployeeID = unsaved.EmployeeID;
    Level written = Level::Benign;
    if (emp.TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign) {
        PRE.QualifiedOvertimeDate = when;
        written = emp.TryUpdate();
    }
    const std::string error = written == Level::Benign ? std::string() : clip(data::error());
    PRE = unsaved;
    PRE.QualifiedOvertimeDate = when;
    if (written != Level::Benign) {
        data::ShowFailure(error + " Saving PREmp");
        return false;
    }
    return true;
}

}  // namespace

bool QualifiedOvertimeRecomputeDue() {
    if (PRP.EarningsYear != 2025) return false;
    if (PRE.QualifiedOvertimeDate != 0 && PRE.QualifiedOvertimeDate >= make_date(12, 1, 2025)) return false;
    return !PRP.YTDOvertimeHours.is_zero() || !PRP.YTDPremiumHours.is_zero();
}

bool RecomputeQualifiedOvertime2025() {
    if (!QualifiedOvertimeRecomputeDue()) return true;

    std::array<Decimal, 4> quarter{};
    Decimal year;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = PRE.EmployeeID;
    tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    std::vector<std::pair<std::int32_t, int>> paychecks;  // paycheck, quarter
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == PRE.EmployeeID) {
        if (PRTR.Paid == 0 || year_of(PRTR.CheckDate) != PRP.EarningsYear) continue;
        if (PRTR.OvtEarnings.is_zero() && PRTR.PremiumEarnings.is_zero()) continue;
        paychecks.emplace_back(PRTR.TransID, (month_of(PRTR.CheckDate) + 2) / 3);
    }
    for (const auto& [trans, q] : paychecks) {
        const Decimal amount = overtime_premium(trans);
        quarter[static_cast<std::size_t>(q - 1)] += amount;
        year += amount;
    }
    PRP.Q1OVERTIMEAMOUNT = PRP.Q1OVERTIMEAMOUNTUser = quarter[0];
    PRP.Q2OVERTIMEAMOUNT = PRP.Q2OVERTIMEAMOUNTUser = quarter[1];
    PRP.Q3OVERTIMEAMOUNT = PRP.Q3OVERTIMEAMOUNTUser = quarter[2];
    PRP.Q4OVERTIMEAMOUNT = PRP.Q4OVERTIMEAMOUNTUser = quarter[3];
    PRP.YTDOVERTIMEAMOUNT = PRP.YTDOVERTIMEAMOUNTUser = year;

    if (Access_PRPrior().TryUpdate() != Level::Benign) {
        data::ShowFailure(clip(data::error()) + " Saving PRPrior");
        return false;
    }
    return stamp_employee(today());
}

}  // namespace qal::core
