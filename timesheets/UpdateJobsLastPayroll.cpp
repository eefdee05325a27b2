// Each job paid in the posting just made keeps the date of its last payroll: the latest work
// date (or period end) of its lines, recomputed without voided paychecks when a void took part.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

namespace {

struct JobEntry {
    std::string job;
    std::uint32_t voided = 0;
    Day date = 0;
};

struct Paycheck {
    std::int32_t id;
    std::uint32_t voided;
    Day period_end;
};

bool fetch_job(const std::string& job) {
    JCH = JCHeaderRecord{};
    JCH.JOBID = job;
    return Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign;
}

// The paychecks of the posting just made: the ledger keeps its journal number.
std::vector<Paycheck> last_posting() {
    auto& sys = Access_Systems();
    sys.Set();
    std::vector<Paycheck> out;
    if (sys.Next() != data::Level::Benign || SYS.LastPostingJournalNo == 0) return out;
    const auto journal = static_cast<std::int32_t>(SYS.LastPostingJournalNo);
    auto& tr = Access_PRTrans();
    PRTR = PRTransRecord{};
    PRTR.PostedJournalNo = journal;
    tr.Set(PRTR_KEYPOSTEDJOURNAL, PRTR_KEYPOSTEDJOURNAL);
    while (tr.Next() == data::Level::Benign && PRTR.PostedJournalNo == journal)
        out.push_back({PRTR.TransID, PRTR.Voided, PRTR.PeriodEndDate});
    return out;
}

bool paycheck_voided(std::int32_t trans) {
    PRTR = PRTransRecord{};
    PRTR.TransID = trans;
    return Access_PRTrans().TryFetch(PRTR_KEYTRANSID) == data::Level::Benign && PRTR.Voided != 0;
}

// The latest date of the job's lines on paychecks that stand.
Day recomputed(const std::string& job) {
    struct Line {
        std::int32_t trans;
        Day date;
    };
    std::vector<Line> lines;
    PRDET = PRDetailRecord{};
    PRDET.JobID = job;
    auto& d = Access_PRDetail();
    d.Set(PRDET_KEYJOBID, PRDET_KEYJOBID);
    while (d.Next() == data::Level::Benign && PRDET.JobID == job)
        lines.push_back({PRDET.TransID, PRDET.Date != 0 ? PRDET.Date : PRDET.PeriodEndDate});
    Day latest = 0;
    for (const auto& l : lines)
        if (l.date != 0 && !paycheck_voided(l.trans)) latest = std::max(latest, l.date);
    return latest;
}

void save_job() {
    if (Access_JCHeader().TryUpdate() != data::Level::Benign)
        data::ShowFailure(clip(data::error()) + " Saving JCHeader");
}

struct JobLine {
    std::string job;
    Day date;
};

// The job lines of the paychecks, by paycheck, in one walk over the range of their numbers (a
// posting numbers its paychecks together): on a server a few exchanges, not one a paycheck.
std::map<std::int32_t, std::vector<JobLine>> job_lines(const std::vector<Paycheck>& paychecks) {
    std::map<std::int32_t, std::vector<JobLine>> out;
    if (paychecks.empty()) return out;
    std::vector<std::int32_t> ids;
    for (const auto& p : paychecks) ids.push_back(p.id);
    std::sort(ids.begin(), ids.end());
    auto& d = Access_PRDetail();
    const data::FieldsRead only(d, {"TransID", "DetailType", "JobID", "Date"});
    PRDET = PRDetailRecord{};
    PRDET.TransID = ids.front();
    d.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (d.Next() == data::Level::Benign && PRDET.TransID <= ids.back())
        if (PRDET.DetailType == "Job" && std::binary_search(ids.begin(), ids.end(), PRDET.TransID))
            out[PRDET.TransID].push_back({PRDET.JobID.clip(), PRDET.Date});
    return out;
}

Value UpdateJobsLastPayrollEntry(std::span<const Value>) {
    std::vector<JobEntry> jobs;
    const auto paychecks = last_posting();
    const auto lines_of = job_lines(paychecks);
    std::set<std::string> missing;  // jobs not on file
    for (const auto& paycheck : paychecks) {
        const auto lines = lines_of.find(paycheck.id);
        if (lines == lines_of.end()) continue;
        for (const auto& line : lines->second) {
            auto it =
                std::find_if(jobs.begin(), jobs.end(), [&](const JobEntry& e) { return e.job == line.job; });
            if (it == jobs.end()) {
                // a job is looked up once, at its first line
                if (missing.count(line.job) || !fetch_job(line.job)) {
                    missing.insert(line.job);
                    continue;
                }
                jobs.push_back({line.job, paycheck.voided, JCH.LastPayrollDate});
                it = jobs.end() - 1;
            } else if (paycheck.voided != 0) {
                it->voided = paycheck.voided;
            }
            if (it->voided != 0) continue;
            const Day candidate = line.date != 0 ? line.date : paycheck.period_end;
            if (candidate > it->date) it->date = candidate;
        }
    }
    data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&Access_JCHeader()});
    for (const auto& e : jobs) {
        if (e.voided != 0) {
            const Day latest = recomputed(e.job);
            if (latest == 0 || !fetch_job(e.job)) continue;
            JCH.LastPayrollDate = latest;
            save_job();
        } else if (fetch_job(e.job) && e.date > JCH.LastPayrollDate) {
            JCH.LastPayrollDate = e.date;
            save_job();
        }
    }
    if (work) (void)work.Commit();
    return Value(0);
}

}  // namespace

QALPR_PROCEDURE(UpdateJobsLastPayroll, Function, "", &UpdateJobsLastPayrollEntry);

}  // namespace qal::timesheets
