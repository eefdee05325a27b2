// The certified payroll report: the run of the definition handed over in ReportFilter, in the
// layout of its report type; a run of one week then offers to raise the jobs' payroll numbers.
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/procedures.h"
#include "reports/compliance/certified/CertifiedDefinition.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/CertifiedRun.h"

namespace qal::reports::compliance::certified {

namespace {

Value PrintCertifiedReportEntry(std::span<const Value>) {
    PRLIM.LimitID = static_cast<std::uint32_t>(core::handed_over_definition(core::IdHandover::ReportFilter));
    const bool found = Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == data::Level::Benign;
    const StatementPage* statement = statement_page_of(PRLIM.GENERAL);
    std::unique_ptr<CertifiedRun> run = found ? make_form_run(report_type(), statement) : nullptr;
    if (!run) run = make_certification_run(statement);
    const Day from = PRLIM.DATEFROM;
    const Day to = PRLIM.DATETO;
    const Value result(run->run());
    // A run of one pay period offers to raise the payroll numbers of the jobs numbered in the job.
    if (found && (to == 0 || to == from) && CertifiedModule().PayrollNumberPending != 0)
        (void)ProcedureTable::instance().call("UpdatePayrollNumber");
    return result;
}

}  // namespace

QALPR_PROCEDURE(PrintCertifiedReport, Report, "", &PrintCertifiedReportEntry);

}  // namespace qal::reports::compliance::certified
