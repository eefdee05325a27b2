// The job lines of the timesheet in the PRTimHd buffer belong to the job timesheet header of
// their batch and job; a header is made when the batch has none for the job yet, and headers
// no line points to any more are removed. New headers take their number from the file's own
// numbering inside the unit of work, so two stations never hand out the same number.
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

namespace {

void report(const char* action) {
    data::ShowFailure(clip(data::error()) + action);
}

// The header of the batch and job into the PRTHJ buffer, made when missing; false when it
// could not be made.
bool job_header(const PRTimHdRecord& timesheet, const FixedString<10>& job) {
    auto& j = Access_PRTimHdJ();
    PRTHJ = PRTimHdJRecord{};
    PRTHJ.BATCHID = timesheet.BatchID.str();
    PRTHJ.JobID = job.str();
    if (j.TryFetch(PRTHJ_KEYBATCHJOB) == data::Level::Benign) return true;
    if (j.TryPrimeAutoInc() != data::Level::Benign) {
        report(" Autoincrementing PRTimHdJ");
        return false;
    }
    const auto record = PRTHJ.RECORDID;
    const auto number = PRTHJ.JOBTIMESHEETID;
    PRTHJ = PRTimHdJRecord{};
    PRTHJ.RECORDID = record;
    PRTHJ.JOBTIMESHEETID = number;
    PRTHJ.BATCHID = timesheet.BatchID.str();
    PRTHJ.JobID = job.str();
    PRTHJ.ENDDATE = timesheet.ENDDATE;
    if (j.TryInsert() == data::Level::Benign) return true;
    report(" Inserting PRTimHdJ");
    return false;
}

bool has_lines(std::uint32_t job_timesheet) {
    PRTD = PRTimDetRecord{};
    PRTD.JOBTIMESHEETID = job_timesheet;
    auto& det = Access_PRTimDet();
    det.Set(PRTD_KEYJOBTIMESHEETID, PRTD_KEYJOBTIMESHEETID);
    return det.Next() == data::Level::Benign && PRTD.JOBTIMESHEETID == job_timesheet;
}

Value RebuildJobTimesheetHeadersEntry(std::span<const Value>) {
    const PRTimHdRecord timesheet = PRTH;
    auto& det = Access_PRTimDet();
    auto& j = Access_PRTimHdJ();
    data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&j, &det});
    std::vector<std::int64_t> lines;
    if (timesheet.TimesheetID != 0) {
        PRTD = PRTimDetRecord{};
        PRTD.TIMESHEETID = timesheet.TimesheetID;
        det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        while (det.Next() == data::Level::Benign && PRTD.TIMESHEETID == timesheet.TimesheetID)
            if (PRTD.DETAILTYPE == "Job") lines.push_back(det.Position());
    }
    for (const auto row : lines) {
        if (det.Reget(row) != data::Level::Benign) continue;
        const FixedString<10> job = PRTD.JobID;
        if (!job_header(timesheet, job)) continue;
        const auto number = PRTHJ.JOBTIMESHEETID;
        if (det.Reget(row) != data::Level::Benign || PRTD.JOBTIMESHEETID == number) continue;
        PRTD.JOBTIMESHEETID = number;
        if (det.TryUpdate() != data::Level::Benign) report(" Saving PRTimDet");
    }
    std::vector<std::pair<std::int64_t, std::uint32_t>> headers;
    j.Set();
    while (j.Next() == data::Level::Benign) headers.emplace_back(j.Position(), PRTHJ.JOBTIMESHEETID);
    for (const auto& [row, number] : headers) {
        if (has_lines(number)) continue;
        if (j.Reget(row) == data::Level::Benign && j.TryDelete() != data::Level::Benign)
            report(" Deleting PRTimHdJ");
    }
    if (work) (void)work.Commit();
    PRTH = timesheet;
    return Value(0);
}

}  // namespace

QALPR_PROCEDURE(RebuildJobTimesheetHeaders, Function, "", &RebuildJobTimesheetHeadersEntry);

}  // namespace qal::timesheets
