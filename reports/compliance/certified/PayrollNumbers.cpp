#include "reports/compliance/certified/PayrollNumbers.h"

#include <vector>

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "reports/compliance/certified/CertifiedModule.h"

namespace qal::reports::compliance::certified {

namespace {
void save_job() {
    if (PRREADONLY != 0) return;
    if (Access_JCHeader().TryUpdate() != data::Level::Benign)
        data::ShowFailure(data::error() + " Saving JCHeader");
}
}  // namespace

void prepare_job_numbering() {
    auto& mod = CertifiedModule();
    if (JCH.ManualPayrollNumber == 1) {
        mod.PayrollNumberPending = 1;
        if (JCH.PayrollNumber == 0) {
            JCH.PayrollNumber = 1;
            save_job();
        }
        return;
    }
    if (JCH.FirstPeriodEnd != 0) return;
    const auto r =
        ProcedureTable::instance().call("GETFIRSTPAYPERIOD", std::vector<Value>{Value(JCH.JOBID.clip())});
    const auto* v = std::get_if<Value>(&r);
    mod.FIRSTPERIODENDDATE = v ? static_cast<Day>(v->as_int()) : 0;
    const JCHeaderRecord job = JCH;
    (void)ProcedureTable::instance().call("EnterFirstPeriodEndDateManually");
    JCH = job;
    JCH.FirstPeriodEnd = mod.FIRSTPERIODENDDATE;
    save_job();
}

std::optional<std::uint32_t> week_payroll_number(Day week_end, bool several_weeks, std::uint16_t starting,
                                                 std::uint32_t weeks_before) {
    if (JCH.ManualPayrollNumber == 0) {
        if (JCH.FirstPeriodEnd == 0 || week_end < JCH.FirstPeriodEnd) return std::nullopt;
        return static_cast<std::uint32_t>((week_end - JCH.FirstPeriodEnd) / 7 + 1);
    }
    if (several_weeks) return static_cast<std::uint32_t>(starting) + weeks_before;
    return static_cast<std::uint32_t>(JCH.PayrollNumber < 0 ? 0 : JCH.PayrollNumber);
}

}  // namespace qal::reports::compliance::certified
