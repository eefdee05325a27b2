// GETFIRSTPAYPERIOD of the job-cost module: the earliest pay period end posted to a job (its
// payroll distribution lines), 0 when none.
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/job_cost_pickers.h"

namespace qal::siblings {
namespace {

Value get_first_pay_period(std::span<const Value> args) {
    if (args.empty()) return Value(0);
    const std::string job = args[0].as_text();
    auto& lines = Access_PRDetail();
    const PRDetailRecord saved = PRDET;
    lines.Clear();
    PRDET.JobID = job;
    lines.Set(PRDET_KEYJOBID, PRDET_KEYJOBID);
    Day first = 0;
    while (lines.Next() == data::Level::Benign && PRDET.JobID == job) {
        if (PRDET.PeriodEndDate != 0 && (first == 0 || PRDET.PeriodEndDate < first))
            first = PRDET.PeriodEndDate;
    }
    PRDET = saved;
    return Value(static_cast<long long>(first));
}

}  // namespace

void register_get_first_pay_period() {
    ProcedureTable::instance().add(
        {"GETFIRSTPAYPERIOD", ProcedureKind::Function, "(STRING)", &get_first_pay_period});
}

}  // namespace qal::siblings
