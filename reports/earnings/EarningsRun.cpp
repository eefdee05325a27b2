#include "reports/earnings/EarningsRun.h"

#include "core/ReportLimitLines.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/earnings/EarningsModule.h"

namespace qal::reports::earnings {

namespace {

constexpr Day kEarningsOpenDateDays = 1000;

}  // namespace

std::vector<std::string> earnings_range_lines(const PRLimitsRecord& def,
                                              const std::function<std::string()>& paid_periods) {
    std::vector<std::string> lines;
    lines.push_back("Payroll > Reports > Earnings Detail");
    lines.push_back("Report Title: " + def.ReportTitle.clip());
    if (def.PAIDEARNINGS == 0 && def.UNPAIDEARNINGS == 1) lines.push_back("Do NOT Print Paid Earnings");
    if (def.PAIDEARNINGS == 1 && def.UNPAIDEARNINGS == 0) lines.push_back("Do NOT Print Unpaid Earnings");
    if (def.SELECTEDFP == 1) lines.push_back(core::fiscal_period_line("", def.FPFROM, def.FPTO));
    if (def.SELECTEDREF == 1) lines.push_back(paid_periods());
    if (def.SELECTEDDATES == 1)
        lines.push_back("Pay Period Ending Dates: " + format_date(def.DATEFROM, "@d01") + " TO " +
                        format_date(def.DATETO, "@d01"));
    if (def.SELECTEDCHECKDATES == 1)
        lines.push_back("Check Dates: " + format_date(def.CHECKDATEFROM, "@d01") + " TO " +
                        format_date(def.CHECKDATETO, "@d01"));
    return lines;
}

void widen_open_ranges(PRLimitsRecord& def) {
    if (def.SELECTEDFP == 1 && def.FPTO == 0) def.FPTO = 57599;
    if (def.SELECTEDREF == 1 && def.REFTO.value() == Decimal(0)) def.REFTO = Decimal(99999999);
    if (def.SELECTEDDATES == 1 && def.DATETO == 0) def.DATETO = today() + kEarningsOpenDateDays;
    if (def.SELECTEDCHECKDATES == 1 && def.CHECKDATETO == 0)
        def.CHECKDATETO = today() + kEarningsOpenDateDays;
}

bool earnings_paycheck_in_ranges(const PRLimitsRecord& def, const PRTransRecord& check) {
    if (def.SELECTEDDATES == 1 && (check.PeriodEndDate < def.DATEFROM || check.PeriodEndDate > def.DATETO))
        return false;
    if (def.SELECTEDCHECKDATES == 1 &&
        (check.CheckDate < def.CHECKDATEFROM || check.CheckDate > def.CHECKDATETO))
        return false;
    if (def.SELECTEDFP == 1 && (check.FPPosted < def.FPFROM || check.FPPosted > def.FPTO)) return false;
    if (def.SELECTEDREF == 1 && (Decimal(static_cast<std::int64_t>(check.FPPaid)) < def.REFFROM.value() ||
                                 Decimal(static_cast<std::int64_t>(check.FPPaid)) > def.REFTO.value()))
        return false;
    if (def.PAIDEARNINGS == 1 && def.UNPAIDEARNINGS == 0 && check.Paid != 1) return false;
    if (def.PAIDEARNINGS == 0 && def.UNPAIDEARNINGS == 1 && check.Paid == 1) return false;
    return true;
}

bool earnings_paycheck_in_ranges(const PRLimitsRecord& def) {
    return earnings_paycheck_in_ranges(def, PRTR);
}

std::vector<std::int32_t> employee_paychecks(const std::function<bool()>& selected) {
    std::vector<std::int32_t> paychecks;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = PRE.EmployeeID;
    tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID, {1});
    while (tr.Next() == data::Level::Benign && PRTR.EmployeeID == PRE.EmployeeID)
        if (selected()) paychecks.push_back(PRTR.TransID);
    return paychecks;
}

void queue_limit_lines(const std::vector<std::string>& lines,
                       const std::function<void(std::string_view)>& add) {
    auto& queue = EarningsModule().ReportLimitQueue;
    queue.clear();
    for (const auto& line : lines) {
        queue.push_back(cut(line, core::kLimitLineWidth));
        add(line);
    }
}

}  // namespace qal::reports::earnings
