// Overtime rate averaging over the stored lines and the loaded grid of a timesheet.
#include "timesheets/AverageOvertimeRate.h"
#include "platform/data/error_manager.h"

#include <cstddef>
#include <string>

#include "core/AccessRights.h"
#include "platform/data/errors.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "timesheets/CalcTimesheetTotals.h"
#include "timesheets/GridCells.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets {

namespace {

using data::Level;

std::size_t grid_days() {
    return TimesheetModule().GridMode == 0 ? 0 : 14;
}

// Stored lines of the timesheet that are not standing in the grid, in key order.
template <class F>
void each_stored_line(F&& f) {
    auto& det = Access_PRTimDet();
    PRTD = PRTimDetRecord{};
    PRTD.TIMESHEETID = PRTH.TimesheetID;
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    while (det.Next() == Level::Benign && PRTD.TIMESHEETID == PRTH.TimesheetID)
        if (TimesheetModule().GridMode == 0 || !GridHoldsLine(PRTD.DetailID)) f();
}

std::string rate_text(const Decimal& rate) {
    std::string t = format(rate, "@n$10.4");
    const auto first = t.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(t.substr(first));
}

}  // namespace

void AverageOvertimeRate() {
    if (core::RefusePayrollReadOnly()) return;
    const PRTimDetRecord keep = PRTD;
    Decimal hours, earned;
    each_stored_line([&] {
        hours += PRTD.REGHOURS;
        earned += PRTD.REGEARNINGS;
    });
    PRTD = keep;
    auto& q = PRTempQ();
    const std::size_t days = grid_days();
    for (std::size_t i = 1, n = days ? q.Records() : 0; i <= n; ++i) {
        if (!q.Get(i)) continue;
        Decimal r;
        for (std::size_t d = 0; d < days; ++d) r += TMPQ.*kRegCells[d];
        hours += r;
        earned += r * Decimal::from_double(TMPQ.QREGRATE, 10);
    }

    if (hours.is_zero()) {
        message(
            "This timesheet has no regular hours, so there is no|average rate to set as the overtime rate.",
            "No Regular Hours", Icon::Exclamation);
        return;
    }
    if (message("This process will reset the pay rate for all overtime hours|to be equal to the weighted "
                "average of "
                "all the regular pay|line items. Do you wish to continue?",
                "Confirm Recalculation of Overtime Rate", Icon::Exclamation, "&Yes|&No", 2) != 1)
        return;

    const Decimal average = earned / hours * Decimal::from_text("1.5");
    const double rate = average.to_double();
    long overtime_lines = 0, changed = 0;
    {
        data::UnitOfWork work({&Access_PRTimDet(), &Access_PRTmpQ()});
        if (!work) {  // told already; nothing changed
            PRTD = keep;
            return;
        }
        std::vector<std::uint32_t> lines;
        each_stored_line([&] {
            if (PRTD.OVTHOURS.is_zero()) return;
            ++overtime_lines;
            if (PRTD.OVTRATE != rate) lines.push_back(PRTD.DetailID);
        });
        auto& det = Access_PRTimDet();
        for (const std::uint32_t id : lines) {
            PRTD.DetailID = id;
            if (det.TryFetch(PRTD_KEYDETAILID) != Level::Benign) continue;
            PRTD.OVTRATE = rate;
            PRTD.OVTEARNINGS = (average * PRTD.OVTHOURS).rounded(2);
            if (work.Update(det) != Level::Benign) break;
            ++changed;
        }
        for (std::size_t i = 1, n = days ? q.Records() : 0; i <= n; ++i) {
            if (!q.Get(i)) continue;
            Decimal ovt;
            long with_overtime = 0;
            for (std::size_t d = 0; d < days; ++d)
                if (!(TMPQ.*kOvtCells[d]).is_zero()) {
                    ovt += TMPQ.*kOvtCells[d];
                    ++with_overtime;
                }
            if (with_overtime == 0) continue;
            overtime_lines += with_overtime;
            if (TMPQ.QOVTRATE == rate) continue;
            TMPQ.QOVTRATE = rate;
            TMPQ.QOVTEARNINGS = (average * ovt).rounded(2);
            q.Put();
            changed += with_overtime;
        }
        if (work.Commit() != Level::Benign) {
            data::ShowFailure(clip(data::error()) + " Saving PRTimDet|The Overtime Rate was not changed.");
            PRTD = keep;
            return;
        }
    }
    PRTD = keep;
    CalcTimesheetTotals();

    const std::string shown = rate_text(average);
    if (changed == 1)
        message("The Overtime Rate was changed to " + shown + "|on one timesheet line item.",
                "Process Complete", Icon::Information);
    else if (changed > 1)
        message("The Overtime Rate was changed to " + shown + "|on " + std::to_string(changed) +
                    " timesheet line items.",
                "Process Complete", Icon::Information);
    else if (overtime_lines == 0)
        message("No timesheet line items were found with |overtime hours, so no changes were made.",
                "No Overtime Found", Icon::Information);
    else
        message("Overtime hours on timesheets already have|the average rate, so no changes were made.",
                "No Changes Made", Icon::Information);
}

}  // namespace qal::timesheets
