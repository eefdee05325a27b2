#include "reports/quarterly/forms/PayrollYearRows.h"

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/text.h"

namespace qal::reports::quarterly::forms {

PayrollYearRows ReadPayrollYearRows(std::uint16_t year, data::Key employee_order, bool with_lines) {
    using data::Level;
    PayrollYearRows rows;
    // Of the wide files only what the passes take is read.
    auto& emp = Access_PREmp();
    const data::FieldsRead employee_fields(emp, {"EmployeeID", "PayPeriods"});
    emp.Set(employee_order);
    while (emp.Next() == Level::Benign) {
        rows.employees.push_back(PRE.EmployeeID);
        rows.pay_periods[PRE.EmployeeID] = static_cast<int>(PRE.PayPeriods.to_int64());
    }

    auto& prior = Access_PRPrior();
    prior.Set(PRP_KEYEMPLOYEEYEAR);
    while (prior.Next() == Level::Benign)
        if (PRP.EarningsYear == year) rows.prior.try_emplace(PRP.EmployeeID, PRP);

    auto& pd = Access_PRPriorD();
    pd.Set(PRPD_KEYEMPLOYEEYEAR);
    while (pd.Next() == Level::Benign)
        if (PRPD.EARNINGSYEAR == year) rows.deductions[PRPD.EmployeeID].push_back(PRPD);

    auto& ded = Access_PRDed();
    const data::FieldsRead rule_fields(
        ded, {"DEDNUMBER", "ACCRUAL", "EXEMPTFEDTAX", "EXEMPTFEDUNEMP", "EXEMPTSS", "EXEMPTMC"});
    ded.Set(PRD_KEYDEDNUMBER);
    while (ded.Next() == Level::Benign)
        rows.rules.try_emplace(PRD.DEDNUMBER, DeductionRules{PRD.ACCRUAL, PRD.EXEMPTFEDTAX,
                                                             PRD.EXEMPTFEDUNEMP, PRD.EXEMPTSS, PRD.EXEMPTMC});

    auto& tr = Access_PRTrans();
    const data::FieldsRead paycheck_fields(
        tr, {"EmployeeID", "TransID", "Paid", "Voided", "CheckDate", "PeriodEndDate", "FPPaid", "Federal",
             "SSWithheld", "SSAccrued", "MCWithheld", "MCAccrued", "FedUnemp"});
    tr.Set(PRTR_KEYEMPLOYEEID);
    while (tr.Next() == Level::Benign)
        rows.checks[PRTR.EmployeeID].push_back(
            {PRTR.TransID, PRTR.Paid, PRTR.Voided, PRTR.CheckDate, PRTR.PeriodEndDate, PRTR.FPPaid,
             PRTR.Federal + PRTR.SSWithheld + PRTR.SSAccrued + PRTR.MCWithheld + PRTR.MCAccrued,
             PRTR.SSWithheld + PRTR.MCWithheld, PRTR.FedUnemp});

    if (with_lines) {
        auto& det = Access_PRDetail();
        const data::FieldsRead line_fields(det, {"TransID", "UnempState", "FUTAWages"});
        det.Set(PRDET_KEYTRANSID);
        while (det.Next() == Level::Benign)
            rows.futa_lines[PRDET.TransID].emplace_back(PRDET.UnempState.clip(), PRDET.FUTAWages);
    }
    return rows;
}

}  // namespace qal::reports::quarterly::forms
