// After a complete posting the timesheets of each tagged repeating batch stay in the batch and
// move on to the next pay period, their dated lines and job timesheet headers with them.
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/transaction.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "timesheets/RepeatingBatchDates.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

namespace {

void report(const char* action) {
    data::ShowFailure(clip(data::error()) + action);
}

Day next_month_day(Day d, int day) {
    int month = month_of(d) + 1, year = year_of(d);
    if (month > 12) {
        month = 1;
        ++year;
    }
    return make_date(month, day, year);
}

Day next_month_end(Day d) {
    int month = month_of(d) + 1, year = year_of(d);
    if (month > 12) {
        month = 1;
        ++year;
    }
    return last_day_of_month(month, year);
}

void roll_timesheets(std::uint32_t batch, const PRBatchRecord& b) {
    auto& hd = Access_PRTimHd();
    std::vector<std::int64_t> headers;
    for (const auto& t : TimesheetsOfBatch(batch)) headers.push_back(t.row);
    auto& det = Access_PRTimDet();
    for (const auto row : headers) {
        if (hd.Reget(row) != data::Level::Benign) continue;
        const Day old_end = PRTH.ENDDATE;
        const Day new_end =
            NextRepeatDate(old_end, b.FREQUENCYTYPE, static_cast<int>(b.FREQUENCY.to_int64()));
        const Day shift = new_end - old_end;
        const PRTimHdRecord header = PRTH;
        std::vector<std::int64_t> lines;
        PRTD = PRTimDetRecord{};
        PRTD.TIMESHEETID = header.TimesheetID;
        det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        while (det.Next() == data::Level::Benign && PRTD.TIMESHEETID == header.TimesheetID)
            if (PRTD.Date != 0) lines.push_back(det.Position());
        for (const auto line : lines) {
            if (det.Reget(line) != data::Level::Benign) continue;
            PRTD.Date = PRTD.Date + shift;
            if (det.TryUpdate() != data::Level::Benign) report(" Saving PRTimDet");
        }
        if (hd.Reget(row) != data::Level::Benign) continue;
        PRTH.ENDDATE = new_end;
        if (hd.TryUpdate() != data::Level::Benign) report(" Saving PRTimHd");
    }
}

void roll_job_headers(std::uint32_t batch, const PRBatchRecord& b) {
    auto& j = Access_PRTimHdJ();
    std::vector<std::int64_t> rows;
    PRTHJ = PRTimHdJRecord{};
    PRTHJ.BATCHID = BatchText(batch);
    j.Set(PRTHJ_KEYBATCHID, PRTHJ_KEYBATCHID);
    while (j.Next() == data::Level::Benign && BatchNumber(PRTHJ.BATCHID.str()) == batch)
        rows.push_back(j.Position());
    for (const auto row : rows) {
        if (j.Reget(row) != data::Level::Benign) continue;
        const Day old_end = PRTHJ.ENDDATE;
        const Day new_end =
            NextRepeatDate(old_end, b.FREQUENCYTYPE, static_cast<int>(b.FREQUENCY.to_int64()));
        if (PRTHJ.LastTimesheetDate != 0) PRTHJ.LastTimesheetDate += new_end - old_end;
        PRTHJ.ENDDATE = new_end;
        if (j.TryUpdate() != data::Level::Benign) report(" Saving PRTimHdJ");
    }
}

Value RollRepeatingBatchesEntry(std::span<const Value>) {
    std::vector<std::uint32_t> batches;
    for (const auto& r : TAGQUE) batches.push_back(r.RecordID);
    data::UnitOfWork work(data::UnitOfWork::Quiet{},
                          {&Access_PRTimHd(), &Access_PRTimDet(), &Access_PRTimHdJ()});
    for (const std::uint32_t batch : batches) {
        PRB.BatchID = static_cast<std::uint16_t>(batch);
        if (Access_PRBatch().TryFetch(PRB_KEYBATCHID) != data::Level::Benign) continue;
        const PRBatchRecord b = PRB;
        if (b.REPEATING != 1 || (b.FREQUENCYTYPE == 0 && !(b.FREQUENCY > Decimal(0)))) continue;
        roll_timesheets(batch, b);
        roll_job_headers(batch, b);
    }
    if (work) (void)work.Commit();
    return Value(0);
}

}  // namespace

Day NextRepeatDate(Day d, std::uint8_t frequency_type, int days) {
    if (d == 0) return d;  // an undated header has no period to follow
    if (frequency_type == 0) return d + days;
    const int day = day_of(d);
    const bool month_end = d == last_day_of_month(month_of(d), year_of(d));
    if (frequency_type == 1) {
        if (day == 14 || day == 15) return last_day_of_month(month_of(d), year_of(d));
        if (day <= 13) return d + 15;
        if (day >= 28 && month_end) return next_month_day(d, 15);
        return next_month_day(d, day - 15);
    }
    if (day <= 27) return next_month_day(d, day);
    return next_month_end(d);
}

QALPR_PROCEDURE(RollRepeatingBatches, Function, "", &RollRepeatingBatchesEntry);

}  // namespace qal::timesheets
