#include "core/JobSearch.h"

#include <algorithm>

#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/job_cost_pickers.h"

namespace qal::core {

std::size_t find_jobs(const std::string& typed) {
    if (JOBSEARCHQ.records() == 0)
        (void)ProcedureTable::instance().call("FILLJOBSEARCHQ");
    else
        JOBSEARCHQ.sort(asc(&JobSearchRow::JobID));
    RXQUEUE.free();
    const auto add = [](const JobSearchRow& r) {
        RXQUEUE.add(ExportRow{r.JobID.clip() + " - " + r.JobName.clip()});
    };
    for (const JobSearchRow& r : JOBSEARCHQ)
        if (left_justify(r.JobID.str()).starts_with(typed)) add(r);
    if (RXQUEUE.records() == 0) {
        JOBSEARCHQ.sort(asc(&JobSearchRow::JobName));
        const std::string wanted = upper(typed);
        for (const JobSearchRow& r : JOBSEARCHQ)
            if (upper(r.JobName.str()).find(wanted) != std::string::npos) add(r);
    }
    return RXQUEUE.records();
}

std::string chosen_job() {
    return siblings::JobOfSearchRow(RXQUEUE.buffer().Line);
}

bool job_exists(const std::string& id) {
    Access_JCHeader().Clear();
    JCH.JOBID = id;
    return Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign;
}

std::string search_job(const std::string& typed, int x) {
    if (typed.empty() || job_exists(typed)) return typed;
    const std::size_t found = find_jobs(typed);
    if (found == 0) return typed;  // the job picker follows
    if (found > 1) {
        GLO.INCREMENT = x;
        (void)ProcedureTable::instance().call("SELECTJOBBYNAME");
    } else {
        (void)RXQUEUE.get(1);
    }
    return chosen_job();
}

}  // namespace qal::core
