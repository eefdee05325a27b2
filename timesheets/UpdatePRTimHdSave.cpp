// The timesheet form's accepted handler, OK and closing: OK's refusals and questions, then
// everything OK writes in one transaction; Cancel; and what an abandoned new timesheet leaves
// behind (nothing).
#include <algorithm>
#include <vector>

#include "core/AccessRights.h"
#include "core/FailureMessage.h"
#include "core/OwnedRows.h"
#include "core/UserActivityLog.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimHd.h"

namespace qal::timesheets {
namespace {

using namespace qal::framework;

constexpr const char* kLogArea = "PR Timesheets";

}  // namespace

// ----- the accepted handler's two halves -----

int UpdatePRTimHd::accepted_first_half(const std::string& name) {
    if (name == "?ENTEREDEMPLOYEE") return accept_all() ? Benign : typed_employee();
    if (name == "?PRTH:EMPLOYEEID") return employee_number_first();
    if (name == "?LOCALEMPLOYEENAME") return name_list_first();
    if (name == "?OK") return ok_first_half();
    if (name == "?CANCEL") {
        TimesheetModule().AddAnotherLine = 0;
        DECIMALVARIABLE = Decimal(0);
    }
    return Benign;
}

int UpdatePRTimHd::accepted_second_half(const std::string& name) {
    if (name == "?PRTH:EMPLOYEEID") return employee_number_second();
    if (name == "?CALLLOOKUP") return lookup_button();
    if (name == "?LOCALEMPLOYEENAME") name_list_second();
    return Benign;
}

// ----- OK -----

int UpdatePRTimHd::ok_first_half() {
    if (viewing()) return Benign;
    if (core::RefusePayrollReadOnly()) return Notify;
    auto& m = TimesheetModule();
    const bool no_money = m.GTGROSSPAY == 0.0 && m.GTDEDUCTIONS.is_zero() && m.GTNONTAX.is_zero();
    if (no_money && PRTempQ().Records() == 0) {
        bool lines = false;
        data::View view(Access_PRTimDet());
        view.Order(PRTD_KEYTIMESHEETID);
        view.Range({Value(static_cast<long long>(PRTH.TimesheetID))});
        if (view.Open() == data::Level::Benign) {
            while (!lines && view.Next() == data::Level::Benign) lines = !GridHoldsLine(PRTD.DetailID);
            view.Close();
        }
        if (!lines) {
            message("This timesheet cannot be saved with no timesheet detail|line items.",
                    "Empty Timesheet Warning", Icon::Exclamation);
            return Notify;
        }
    }
    // standard deductions, roughly, as the paycheck run would take them
    double estimate = 0;
    {
        const double hours = (m.GTREGHOURS + m.GTOVTHOURS + m.GTPREMIUMHOURS).to_double();
        std::vector<std::pair<std::uint16_t, double>> deductions;
        data::View view(Access_PREmpD());
        view.Order(PRED_KEYEMPLOYEEID);
        view.Range({Value(static_cast<long long>(PRTH.EmployeeID))});
        if (view.Open() == data::Level::Benign) {
            while (view.Next() == data::Level::Benign) deductions.emplace_back(PRED.DedNumber, PRED.RATE);
            view.Close();
        }
        for (const auto& [number, rate] : deductions) {
            PRD = PRDedRecord{};
            PRD.DEDNUMBER = number;
            if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != data::Level::Benign) continue;
            const std::string type = PRD.TYPE.clip();
            if (type == "Flat Amount")
                estimate += rate;
            else if (type == "Amount per Hour")
                estimate += rate * hours;
            else if (type == "Percent of Gross" || type == "Percent of Net")
                estimate += rate * m.GTGROSSPAY / 100;
        }
    }
    const double net = m.GTGROSSPAY + m.GTNONTAX.to_double() - m.GTDEDUCTIONS.to_double();
    const std::string question =
        "posting this timesheet may result in a negative total amount.  This would cause "
        "tax and fringe benefit calculation problems.  Are you sure you want to save this timesheet?";
    std::string ask;
    if (net < 0) {
        ask =
            "Posting this timesheet may result in a negative total amount.  This would cause tax and fringe "
            "benefit calculation problems.  Are you sure you want to save this timesheet?";
    } else if (net - estimate < 0) {
        const auto shown = ProcedureTable::instance().call(
            "EDITCURRENCY",
            std::vector<Value>{Value(Decimal::from_double(estimate, 2)), Value("Amount"), Value("")});
        const std::string amount = std::holds_alternative<Value>(shown)
                                       ? clip(std::get<Value>(shown).as_text())
                                       : clip(format(Decimal::from_double(estimate, 2), "@n$-15.2"));
        ask = "Once Standard Deductions totalling approximately " + amount +
              " are subtracted from the displayed Gross Pay total, " + question;
    }
    if (!ask.empty() && message(ask, "Negative Timesheet Warning", Icon::Exclamation, "&Yes|&No", 2) != 1)
        return Notify;
    m.AddAnotherLine = 0;
    if (inserting()) RefreshBatchList = 1;
    DECIMALVARIABLE =
        inserting() || DECIMALVARIABLE == Decimal::from_text("0.6") ? Decimal::from_text("0.5") : Decimal(0);
    PRTH.ATTACHMENTS = control("?TAB:8").font.weight == 700 ? 1 : 0;
    return Benign;
}

// OK's final pass is over and nothing was refused: everything is written in one transaction,
// and whatever went wrong is told once the transaction has ended.
int UpdatePRTimHd::take_completed() {
    if (viewing()) return UpdateForm::take_completed();
    const int rc = write_everything();
    show_deferred_errors();
    if (rc != Benign) return rc;
    SavedThroughOK = 1;
    close(RequestCompleted);
    after_save();
    return Benign;
}

int UpdatePRTimHd::write_everything() {
    const PRTimHdRecord header = PRTH;
    data::UnitOfWork work({&Access_PRTimHd(), &Access_PRTimDet(), &Access_PRTimHdJ(), &Access_PRTmpQ()});
    if (!work) return Notify;
    if (const int rc = each_part([](TimesheetFormPart& p) { return p.take_completed(); })) return rc;
    PRTH = header;
    if (!RebuildJobTimesheetHeaders()) return Notify;
    PRTH = header;
    if (!write_timesheet()) return Notify;
    return work.Commit() == data::Level::Benign ? Benign : Notify;
}

void UpdatePRTimHd::file_error(const char* step) {
    deferred_errors_.push_back(clip(data::error()) + step);
}

void UpdatePRTimHd::show_deferred_errors() {
    const auto errors = std::move(deferred_errors_);
    deferred_errors_.clear();
    for (const auto& e : errors) message(e);
    if (failed_write_) {
        const auto outcome = *failed_write_;
        failed_write_.reset();
        report_save_failure(outcome, primary(), failed_insert_ ? WriteKind::Insert : WriteKind::Change);
    }
}

// The hours of the timesheet into its header, lines of no type removed, the header written.
bool UpdatePRTimHd::write_timesheet() {
    Decimal hours(0);
    std::vector<std::int64_t> untyped;
    auto& det = Access_PRTimDet();
    {
        data::View view(det);
        view.Order(PRTD_KEYTIMESHEETID);
        view.Range({Value(static_cast<long long>(PRTH.TimesheetID))});
        if (view.Open() == data::Level::Benign) {
            while (view.Next() == data::Level::Benign) {
                hours += PRTD.REGHOURS.value() + PRTD.OVTHOURS.value() + PRTD.PREMIUMHOURS.value();
                if (PRTD.RecordType == 0) untyped.push_back(det.Position());
            }
            view.Close();
        }
    }
    for (const auto row : untyped)
        if (det.Reget(row) == data::Level::Benign && det.TryDelete() != data::Level::Benign)
            file_error(" Deleting PRTimDet");
    PRTH.TOTALHOURS = hours;
    for (auto& p : parts_) {
        const PartSave answer = p->save();
        if (answer == PartSave::Saved) return true;
        if (answer == PartSave::Refused) return false;
    }
    return save();
}

// The header's write; a failure is told after the transaction (show_deferred_errors).
bool UpdatePRTimHd::save() {
    // the header is read again by its number first: whatever ran meanwhile (the job headers'
    // upkeep among them) may have read another header through the same file
    bool insert = inserting() && !HeaderWritten;
    if (!insert) {
        const PRTimHdRecord mine = PRTH;
        PRTH = PRTimHdRecord{};
        PRTH.TimesheetID = mine.TimesheetID;
        const bool there = Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) == data::Level::Benign;
        PRTH = mine;
        insert = !there && inserting();
    }
    const auto outcome = insert ? primary().insert() : primary().update();
    if (outcome.ok()) return true;
    failed_write_ = outcome;
    failed_insert_ = insert;
    return false;
}

void UpdatePRTimHd::after_save() {
    window_.update();
    // fresh backup copies of the timesheet files (a failed copy leaves none behind)
    BrowsePRBatch::RefreshTimesheetBackups();
    if (GLO.LOGUSERACTIVITY == 2 && (inserting() || changed() || LinesChanged)) {
        (void)FetchEmployee(PRTH.EmployeeID);
        FixedString<100> action;
        action = std::string(inserting() ? "Added" : "Changed") + " Timesheet for Employee (" +
                 std::to_string(PRTH.EmployeeID) + ") " + PRE.FullName.clip() + " in batch " +
                 PRTH.BatchID.clip() + ", Period Ending " + clip(format_date(PRTH.ENDDATE, "@d1"));
        core::WriteUserLog(kLogArea, action.str());
    }
}

// ----- closing -----

int UpdatePRTimHd::take_close_event() {
    if (const int rc = UpdateForm::take_close_event()) return rc;
    if (SavedThroughOK) return Benign;
    if (const int rc = each_part([](TimesheetFormPart& p) { return p.take_close_event(); })) return rc;
    if (!viewing() && !PRREADONLY) (void)RebuildJobTimesheetHeaders();
    if (inserting()) remove_abandoned();
    return Benign;
}

// A new timesheet given up: its notes, attachments, lines and header go, in one transaction. A
// failed delete keeps it all, says so, and leaves no row without its header for the next
// timesheet given the number (next_timesheet_id passes numbers that still hold rows).
void UpdatePRTimHd::remove_abandoned() {
    const std::uint32_t id = PRTH.TimesheetID;
    if (id == 0) return;
    auto& det = Access_PRTimDet();
    std::vector<std::int64_t> line_rows;
    {
        data::View view(det);
        view.Order(PRTD_KEYTIMESHEETID);
        view.Range({Value(static_cast<long long>(id))});
        if (view.Open() == data::Level::Benign)
            while (view.Next() == data::Level::Benign) line_rows.push_back(det.Position());
    }
    const PRTimHdRecord header = PRTH;
    std::vector<std::string> failures;
    {
        data::UnitOfWork work(
            {&Access_Notes(), &Access_Images(), &det, &Access_PRTimHd(), &Access_PRTimHdJ()});
        if (!work) return;
        (void)core::RemoveOwnedRows(core::kTimesheetOwner, id, failures);
        for (const auto row : line_rows)
            if (det.Reget(row) == data::Level::Benign && det.TryDelete() != data::Level::Benign)
                failures.push_back(clip(data::error()) + " Deleting PRTimDet");
        if (HeaderWritten) {
            PRTH = PRTimHdRecord{};
            PRTH.TimesheetID = id;
            if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) == data::Level::Benign &&
                Access_PRTimHd().TryDelete() != data::Level::Benign)
                failures.push_back(clip(data::error()) + " Deleting PRTimHd");
        }
        PRTH = header;
        if (failures.empty() && !line_rows.empty()) (void)RebuildJobTimesheetHeaders();
        PRTH = header;
        if (failures.empty() && work.Commit() != data::Level::Benign)
            failures.push_back(clip(data::error()) + " Removing PRTimHd");
        if (failures.empty()) HeaderWritten = false;
    }
    // one message for each kind of failure, not one for every row it stopped
    std::vector<std::string> told;
    for (const auto& f : failures)
        if (std::find(told.begin(), told.end(), f) == told.end()) {
            told.push_back(f);
            core::ShowFailure(f, procedure());
        }
    show_deferred_errors();
}

}  // namespace qal::timesheets
