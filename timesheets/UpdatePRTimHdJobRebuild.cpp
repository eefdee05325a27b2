// The job timesheet's lines filed under the employees' timesheets of its batch, and the batch's
// timesheets brought in line with their lines (UpdatePRTimHdJob.h).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/message.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimHdJob.h"

namespace qal::timesheets {

using data::Level;

namespace {

void report(const char* action) {
    data::ShowFailure(clip(data::error()) + action);
}

bool is_timesheet(const PRTimHdRecord& t) {
    return t.TYPE.clip() == "T";
}

// The employee's timesheet (type "T") of the batch into the PRTH buffer; the line's own when it
// is one of them, else the first. Voids and handchecks of the employee never take job time.
bool employee_timesheet(const std::string& batch, std::uint32_t employee, std::uint32_t current) {
    auto& f = Access_PRTimHd();
    PRTH = PRTimHdRecord{};
    PRTH.BatchID = batch;
    PRTH.EmployeeID = employee;
    f.Set(PRTH_KEYBATCHEMPLOYEE, PRTH_KEYBATCHEMPLOYEE);
    std::optional<PRTimHdRecord> first;
    while (f.Next() == Level::Benign && PRTH.BatchID.clip() == batch && PRTH.EmployeeID == employee) {
        if (!is_timesheet(PRTH)) continue;
        if (PRTH.TimesheetID == current) return true;
        if (!first) first = PRTH;
    }
    if (!first) return false;
    PRTH = *first;
    return true;
}

// A new timesheet of the employee in the batch, numbered by the file; false (told) when it could
// not be made.
bool make_timesheet(const std::string& batch, std::uint32_t employee) {
    auto& f = Access_PRTimHd();
    if (f.PrimeRecord() != Level::Benign) {
        report(" Autoincrementing PRTimHd");
        return false;
    }
    PRTH.EmployeeID = employee;
    PRTH.BatchID = batch;
    PRTH.ENDDATE = PRTHJ.ENDDATE;
    PRTH.TYPE = "T";
    if (f.TryInsert() == Level::Benign) return true;
    report(" Saving PRTimHd");
    return false;
}

struct LineCount {
    std::size_t lines = 0;
    Decimal hours;
};

// The timesheet's lines and their regular, overtime and premium hours; a line the open form's
// grid holds counts as a line, its hours come back with the grid.
LineCount lines_of(std::uint32_t timesheet) {
    LineCount c;
    auto& det = Access_PRTimDet();
    PRTD = PRTimDetRecord{};
    PRTD.TIMESHEETID = timesheet;
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    while (det.Next() == Level::Benign && PRTD.TIMESHEETID == timesheet) {
        ++c.lines;
        if (!GridHoldsLine(PRTD.DetailID))
            c.hours = c.hours + PRTD.REGHOURS.value() + PRTD.OVTHOURS.value() + PRTD.PREMIUMHOURS.value();
    }
    return c;
}

bool has_handcheck_rows(std::uint32_t timesheet) {
    PRHCD = PRHCkDetRecord{};
    const auto id = static_cast<std::int32_t>(timesheet);
    PRHCD.TIMESHEETID = id;
    auto& f = Access_PRHCkDet();
    f.Set(PRHCD_KEYTIMESHEETID, PRHCD_KEYTIMESHEETID);
    return f.Next() == Level::Benign && PRHCD.TIMESHEETID == id;
}

}  // namespace

std::vector<std::uint32_t> JobTimesheetFiledUnder() {
    std::vector<std::uint32_t> ids;
    const PRTimDetRecord keep = PRTD;
    const std::uint32_t job = PRTHJ.JOBTIMESHEETID;
    if (job != 0) {
        auto& det = Access_PRTimDet();
        PRTD = PRTimDetRecord{};
        PRTD.JOBTIMESHEETID = job;
        det.Set(PRTD_KEYJOBTIMESHEETID, PRTD_KEYJOBTIMESHEETID);
        while (det.Next() == Level::Benign && PRTD.JOBTIMESHEETID == job)
            if (PRTD.TIMESHEETID != 0 && std::find(ids.begin(), ids.end(), PRTD.TIMESHEETID) == ids.end())
                ids.push_back(PRTD.TIMESHEETID);
    }
    PRTD = keep;
    return ids;
}

bool RebuildEmployeeTimesheets(const std::vector<std::uint32_t>& filed_before) {
    const PRTimHdJRecord job = PRTHJ;
    const std::string batch = job.BATCHID.clip();
    auto& det = Access_PRTimDet();
    auto& headers = Access_PRTimHd();
    bool all_filed = true;

    // every line of the job timesheet, on every date
    std::vector<std::int64_t> lines;
    PRTD = PRTimDetRecord{};
    PRTD.JOBTIMESHEETID = job.JOBTIMESHEETID;
    det.Set(PRTD_KEYJOBTIMESHEETID, PRTD_KEYJOBTIMESHEETID);
    while (det.Next() == Level::Benign && PRTD.JOBTIMESHEETID == job.JOBTIMESHEETID)
        lines.push_back(det.Position());
    for (const auto row : lines) {
        if (det.Reget(row) != Level::Benign) continue;
        const std::uint32_t employee = PRTD.EmployeeID;
        const std::uint32_t current = PRTD.TIMESHEETID;
        PRTHJ = job;
        if (!employee_timesheet(batch, employee, current) && !make_timesheet(batch, employee)) {
            all_filed = false;
            continue;
        }
        const std::uint32_t timesheet = PRTH.TimesheetID;
        if (det.Reget(row) != Level::Benign) continue;
        if (PRTD.TIMESHEETID == timesheet) continue;
        PRTD.TIMESHEETID = timesheet;
        if (det.TryUpdate() != Level::Benign) report(" Saving PRTimDet");
    }

    // every timesheet of the batch: its total hours, and the job's empty ones removed
    std::vector<std::pair<std::int64_t, std::uint32_t>> sheets;
    PRTH = PRTimHdRecord{};
    PRTH.BatchID = batch;
    headers.Set(PRTH_KEYBATCHID, PRTH_KEYBATCHID);
    while (headers.Next() == Level::Benign && PRTH.BatchID.clip() == batch)
        sheets.emplace_back(headers.Position(), PRTH.TimesheetID);
    for (const auto& [row, id] : sheets) {
        const LineCount count = lines_of(id);
        if (headers.Reget(row) != Level::Benign) continue;
        if (count.lines == 0) {
            const bool left_by_job =
                std::find(filed_before.begin(), filed_before.end(), id) != filed_before.end();
            if (left_by_job && is_timesheet(PRTH) && !has_handcheck_rows(id) &&
                headers.TryDelete() != Level::Benign)
                report(" Deleting PRTimHd");
            continue;
        }
        if (PRTH.TOTALHOURS.value() == count.hours) continue;
        PRTH.TOTALHOURS = count.hours;
        if (headers.TryUpdate() != Level::Benign) report(" Saving PRTimHd");
    }
    PRTHJ = job;
    return all_filed;
}

}  // namespace qal::timesheets
