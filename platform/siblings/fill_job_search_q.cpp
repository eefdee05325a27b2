// FILLJOBSEARCHQ of the job-cost module: every job's id and name into JOBSEARCHQ, in id order.
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/job_cost_pickers.h"

namespace qal::siblings {
namespace {

Value fill_job_search_q(std::span<const Value>) {
    JOBSEARCHQ.free();
    auto& jobs = Access_JCHeader();
    jobs.Set(JCH_KEYJOBID);
    while (jobs.Next() == data::Level::Benign) {
        JOBSEARCHQ.buffer().JobID = JCH.JOBID.str();
        JOBSEARCHQ.buffer().JobName = JCH.JOBNAME.str();
        JOBSEARCHQ.add();
    }
    return Value(static_cast<std::int64_t>(JOBSEARCHQ.records()));
}

}  // namespace

void register_fill_job_search_q() {
    ProcedureTable::instance().add({"FILLJOBSEARCHQ", ProcedureKind::Function, "", &fill_job_search_q});
}

}  // namespace qal::siblings
