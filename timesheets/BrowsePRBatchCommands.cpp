// What the Add, Change and Delete buttons of the payroll processing window's lists do before the
// list's own handling: rights, the batch-in-use question and mark, executive employees, the
// confirmations, and what goes with a deleted entry or batch.
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/FailureMessage.h"
#include "core/OwnedRows.h"
#include "core/UserActivityLog.h"
#include "platform/data/error_manager.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/NetUser.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/event.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/BrowsePRBatchLists.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

using namespace framework;

namespace {

constexpr const char* kLogArea = "PR Timesheets";

// Texts of the batch-in-use question.
constexpr const char* kInUseHandcheckAdd =
    "This batch is flagged as being in use by|another user.  If you are certain there|are no other users "
    "entering or posting in|this batch, you may select Proceed.";
constexpr const char* kInUseHandcheckChange =
    "This batch is flagged as being in use by |another user.  If you are certain there are |no other users "
    "entering or posting in thisbatch, you may select Proceed.";
constexpr const char* kInUseEntry =
    "This batch is flagged as being in use by |another user.  If you are certain there |are no other users "
    "entering or posting in |this batch, you may select Proceed.";
constexpr const char* kInUseBatch =
    "This batch is flagged as being in use by another user. |If you are certain there are no other users "
    "entering|or posting in this batch, you may select Proceed.";
constexpr const char* kInstantCheckQuestion =
    "An 'Instant Check' has been printed for this handcheck. If the |timesheet is not posted, there will be "
    "no "
    "permanent accounting |record of the payment. (A permanent record has been kept of the |fact that the "
    "check "
    "was printed, including the payee, the amount |and the user responsible.) ||Are you sure you wish to "
    "delete "
    "the highlighted record?";

std::string by_name_text(const std::string& who) {
    return "This timesheet batch is flagged as being in use |by user " + who +
           ".  If you suspect that user " + who + "|" + "is not currently using the batch, please check.|" +
           "If you are certain there are no other users entering |" +
           "or posting in this batch, you may select Proceed.";
}

void refusal_beep() {
    if (GLO.AUDIBLEBEEPS) beep();
}

void report(const std::string& action) {
    data::ShowFailure(clip(data::error()) + action);
}

}  // namespace

// The batch in the PRB buffer may be worked in: nobody else holds it, this user tagged it, or
// the user chose Proceed. The question by name is skipped once the holder has signed out.
bool BrowsePRBatch::BatchFree(const char* plain_text) {
    const std::string who = PRB.INUSE.clip();
    if (who.empty() || who == UserID.clip() || BrowsePRBatch::Tagged(PRB.BatchID)) return true;
    std::string text;
    if (plain_text) {
        text = plain_text;
    } else {
        NET.USERID = who;
        NET.COMPANYID = COMPANYID.clip();
        if (Access_NetUser().TryFetch(NET_KEYUSERCOMPANY) != data::Level::Benign) return true;
        text = by_name_text(who);
    }
    return message(text, "Batch In Use", Icon::Exclamation, "&Cancel|&Proceed") == 2;
}

void BrowsePRBatch::MarkInUse(const char* failure) {
    PRB.INUSE = UserID.clip();
    HeldBatchID = PRB.BatchID;
    if (Access_PRBatch().TryUpdate() != data::Level::Benign) data::ShowFailure(clip(data::error()) + failure);
}

namespace {

void clear_in_use(const char* failure) {
    PRB.INUSE = "";
    if (Access_PRBatch().TryUpdate() != data::Level::Benign) report(failure);
}

// An executive's entry is refused to a user without the executive right.
bool refuse_executive(const char* text) {
    if (PRE.Executive == 0 || EXECPR != 0) return false;
    refusal_beep();
    message("User " + UserID.clip() + text, "Access Denied", Icon::Exclamation);
    return true;
}

bool refuse_wage_rates() {
    if (core::UserHasRight(&UserFileRecord::ViewWageRatesRight)) return false;
    refusal_beep();
    message("User " + UserID.clip() + " is not authorized to view employee wage rates.", "Access Denied",
            Icon::Exclamation);
    return true;
}

bool confirm(const std::string& text, const char* caption = "Confirm Delete") {
    return message(text, caption, Icon::Question, "&Yes|&No") == 1;
}

// The instant-check question or the plain one; the permanent line of the instant check is
// written before anything goes.
bool confirm_entry_delete() {
    if (PRTH.TYPE == "H" && PRTH.INSTANTCHECK != 0) {
        if (!confirm(kInstantCheckQuestion)) return false;
        (void)ProcedureTable::instance().call("LogDeletedInstantCheck");
        return true;
    }
    if (!confirm("Are you sure you want to delete the highlighted record?")) return false;
    RefreshBatchList = 1;
    return true;
}

void log_deleted_timesheet() {
    if (!core::UserLoggingOn()) return;
    core::WriteUserLog(kLogArea, "Deleted Timesheet for Employee (" + std::to_string(PRTH.EmployeeID) + ") " +
                                     PRE.FullName.clip() + " in batch " + PRTH.BatchID.clip() +
                                     ", Period Ending " + clip(format_date(PRTH.ENDDATE, "@d1")));
}

void release_commissions(std::uint32_t timesheet, std::uint32_t detail, bool whole_timesheet) {
    auto& c = Access_ARInvC();
    std::vector<std::int64_t> rows;
    ARIC.TIMHDID = timesheet;
    c.Set(ARIC_KEYTIMHDID, ARIC_KEYTIMHDID);
    while (c.Next() == data::Level::Benign && ARIC.TIMHDID == timesheet)
        if (whole_timesheet || ARIC.TimDetID == detail) rows.push_back(c.Position());
    for (const auto row : rows) {
        if (c.Reget(row) != data::Level::Benign) continue;
        ARIC.TIMHDID = 0;
        ARIC.TimDetID = 0;
        ARIC.AMOUNTTOPAY = Decimal(0);
        if (c.TryUpdate() != data::Level::Benign) report(" Saving ARInvC");
    }
}

// Commission links of each commission line of the timesheet.
void release_line_commissions(std::uint32_t timesheet) {
    struct Line {
        std::uint32_t detail;
        bool commission;
    };
    std::vector<Line> lines;
    auto& d = Access_PRTimDet();
    PRTD.TIMESHEETID = timesheet;
    PRTD.DetailID = 0;
    d.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    while (d.Next() == data::Level::Benign && PRTD.TIMESHEETID == timesheet)
        lines.push_back({PRTD.DetailID, PRTD.COMMISSION == 1});
    for (const auto& l : lines)
        if (l.commission) release_commissions(timesheet, l.detail, false);
}

// The entry's notes and attachments; each failure told.
void delete_owned_rows(std::uint32_t timesheet) {
    std::vector<std::string> failures;
    (void)core::RemoveOwnedRows(core::kTimesheetOwner, timesheet, failures);
    for (const auto& f : failures) core::ShowFailure(f, "BrowsePRBatch");
}

// Timesheets of the batch: (row position, timesheet id).
std::vector<std::pair<std::int64_t, std::uint32_t>> batch_timesheets(std::uint32_t batch) {
    std::vector<std::pair<std::int64_t, std::uint32_t>> out;
    for (const auto& t : TimesheetsOfBatch(batch)) out.emplace_back(t.row, t.header.TimesheetID);
    return out;
}

// Another entry of the employee in the batch that is not a plain timesheet.
bool employee_has_check_entry(const PRTimHdRecord& entry) {
    const PRTimHdRecord keep = PRTH;
    bool found = false;
    auto& alias = Access_PRTIMHDALIAS();
    PRTH1 = PRTimHdRecord{};
    PRTH1.BatchID = entry.BatchID.str();
    PRTH1.EmployeeID = entry.EmployeeID;
    alias.Set(PRTH1_KEYBATCHEMPLOYEE, PRTH1_KEYBATCHEMPLOYEE);
    while (!found && alias.Next() == data::Level::Benign && PRTH1.BatchID == entry.BatchID &&
           PRTH1.EmployeeID == entry.EmployeeID)
        found = PRTH1.TYPE != "T";
    PRTH = keep;
    return found;
}

}  // namespace

void BrowsePRBatch::KeepTagsAround(const char* procedure) {
    std::vector<TagQueueRow> kept(TAGQUE.begin(), TAGQUE.end());
    (void)ProcedureTable::instance().call(procedure);
    TAGQUE.free();
    for (const auto& r : kept) TAGQUE.add(r);
}

// ---- time by employee --------------------------------------------------------------------------

bool BrowsePRBatch::EmployeeCommand(int request) {
    auto& list = *employee_list_;
    if (request == InsertRecord) {
        if (core::RefusePayrollReadOnly()) return false;
        if (highlighted_batch_ == 0) {
            refusal_beep();
            message("You cannot enter timesheets unless a valid |batch is created and highlighted.",
                    "Missing Timesheet Batch", Icon::Exclamation);
            return false;
        }
        PRTH.TimesheetID = 0;
        if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) == data::Level::Benign)
            (void)data::relate(Access_PRTimHd()).Delete();
        if (!ReadEntriesBatch() || !BatchFree(nullptr)) return false;
        MarkInUse();
        DECIMALVARIABLE = PRB.REINSERT ? Decimal::from_text("0.5") : Decimal(0);
        if (PayPeriodEndDate == 0) {
            PRTH.BatchID = BatchText(PRB.BatchID);
            Access_PRTimHd().Set(PRTH_KEYBATCHID, PRTH_KEYBATCHID);
            if (Access_PRTimHd().Next() == data::Level::Benign &&
                BatchNumber(PRTH.BatchID.str()) == PRB.BatchID)
                PayPeriodEndDate = PRTH.ENDDATE;
        }
        return true;
    }
    if (request == ChangeRecord) {
        if (!list.update_view_record()) return false;
        if (PRTH.TYPE == "H") {
            post(event::Accepted, "?CHANGE:HANDCHECK");
            return false;
        }
        if (PRTH.TYPE == "V") {
            post(event::Accepted, "?CHANGE:VOID");
            return false;
        }
        if (PRTH.TYPE == "S") {
            KeepTagsAround("SelectTimesheetToVoid");
            return false;
        }
        (void)FetchEmployee(PRTH.EmployeeID);
        if (refuse_executive(" is not authorized to change this |executive timesheet")) return false;
        if (!ReadHighlightedBatch() || !BatchFree(nullptr)) return false;
        MarkInUse();
        return list.update_view_record();
    }
    if (core::RefusePayrollReadOnly()) return false;
    if (!ReadHighlightedBatch() || !BatchFree(nullptr)) return false;
    if (!list.update_view_record()) return false;
    (void)FetchEmployee(PRTH.EmployeeID);
    if (refuse_executive(" is not authorized to delete this executive timesheet")) return false;
    if (!list.update_view_record() || !confirm_entry_delete()) return false;
    release_line_commissions(PRTH.TimesheetID);
    log_deleted_timesheet();
    return true;
}

void BrowsePRBatch::DeleteEntryOwnedRows(std::uint32_t timesheet) {
    delete_owned_rows(timesheet);
}

// ---- handchecks and voids ----------------------------------------------------------------------

bool BrowsePRBatch::HandcheckCommand(int request) {
    auto& list = *handcheck_list_;
    if (request == InsertRecord) {
        if (core::RefusePayrollReadOnly()) return false;
        if (!ReadHighlightedBatch() || !BatchFree(kInUseHandcheckAdd)) return false;
        MarkInUse();
        return !refuse_wage_rates();
    }
    if (request == ChangeRecord) {
        if (!ReadHighlightedBatch() || !BatchFree(kInUseHandcheckChange)) return false;
        MarkInUse();
        if (!list.update_view_record()) return false;
        (void)FetchEmployee(PRTH.EmployeeID);
        if (refuse_executive(" is not authorized to change this executive handcheck.")) return false;
        if (refuse_wage_rates()) return false;
        if (PRTH.TYPE == "T") {
            if (employee_has_check_entry(PRTH)) {
                message(
                    "This timesheet cannot be converted to a handcheck.  A handcheck|for this employee "
                    "already "
                    "exists in this batch.",
                    "Cannot Convert Timesheet to Handcheck", Icon::Exclamation);
                return false;
            }
            // the handcheck form turns the timesheet into a handcheck once the user confirmed
            ConvertConfirmed = 0;
            (void)ProcedureTable::instance().call("ConfirmConvert");
            if (ConvertConfirmed != 1) return false;
        }
        if (!list.update_view_record()) return false;
        VoidKind = PRTH.TYPE.str();
        if (PRTH.TYPE == "S") {
            KeepTagsAround("SelectTimesheetToVoid");
            return false;
        }
        if (PRTH.TYPE == "V") {
            post(event::Accepted, "?CHANGE:VOID");
            return false;
        }
        return true;
    }
    return delete_check_entry(list, " is not authorized to delete this executive handcheck.");
}

bool BrowsePRBatch::VoidCommand(int request) {
    auto& list = *void_list_;
    if (request == InsertRecord) return AddVoid();
    if (request == ChangeRecord) {
        if (!ReadHighlightedBatch() || !BatchFree(kInUseEntry)) return false;
        MarkInUse();
        if (!list.update_view_record()) return false;
        (void)FetchEmployee(PRTH.EmployeeID);
        if (refuse_executive(" is not authorized to change this executive void record.")) return false;
        VoidKind = PRTH.TYPE.str();
        if (PRTH.TYPE == "S") {
            KeepTagsAround("SelectTimesheetToVoid");
            list.reload();
            return false;
        }
        if (PRTH.TYPE == "T") {
            post(event::Accepted, "?CHANGE:TIMEBYEMPLOYEE");
            return false;
        }
        if (PRTH.TYPE == "H") {
            post(event::Accepted, "?CHANGE:HANDCHECK");
            return false;
        }
        return true;
    }
    return delete_check_entry(list, " is not authorized to delete this executive void record.");
}

// Handchecks and voids are deleted alike; only the executive refusal differs.
bool BrowsePRBatch::delete_check_entry(EntryRows& list, const char* refusal) {
    if (core::RefusePayrollReadOnly()) return false;
    if (!ReadHighlightedBatch() || !BatchFree(kInUseEntry)) return false;
    RefreshBatchList = 1;
    if (!list.update_view_record()) return false;
    (void)FetchEmployee(PRTH.EmployeeID);
    if (refuse_executive(refusal)) return false;
    if (!list.update_view_record() || !confirm_entry_delete()) return false;
    release_line_commissions(PRTH.TimesheetID);
    log_deleted_timesheet();
    return true;
}

// ---- time by job -------------------------------------------------------------------------------

bool BrowsePRBatch::JobCommand(int request) {
    if (request != ChangeRecord && core::RefusePayrollReadOnly()) return false;
    if (request == InsertRecord) return true;
    if (EXECPR == 0 && job_list_->update_view_record()) {
        const std::uint32_t job = PRTHJ.JOBTIMESHEETID;
        std::vector<std::uint32_t> employees;
        PRTD.JOBTIMESHEETID = job;
        PRTD.DetailID = 0;
        Access_PRTimDet().Set(PRTD_KEYJOBTIMESHEETID, PRTD_KEYJOBTIMESHEETID);
        while (Access_PRTimDet().Next() == data::Level::Benign && PRTD.JOBTIMESHEETID == job)
            employees.push_back(PRTD.EmployeeID);
        for (std::uint32_t e : employees)
            if (FetchEmployee(e) && PRE.Executive != 0) {
                (void)refuse_executive(request == ChangeRecord
                                           ? " is not authorized to change this|executive timesheet"
                                           : " is not authorized to delete this|executive timesheet");
                return false;
            }
    }
    if (request == DeleteRecord) RefreshBatchList = 1;
    return true;
}

// ---- batches -----------------------------------------------------------------------------------

bool BrowsePRBatch::BatchCommand(int request) {
    if (request == InsertRecord) return !core::RefusePayrollReadOnly();
    if (request == ChangeRecord) {
        if (!ReadHighlightedBatch()) return false;
        const std::uint16_t changing = PRB.BatchID;
        OtherBatchIDs.clear();
        auto& f = Access_PRBatch();
        f.Set();
        while (f.Next() == data::Level::Benign)
            if (PRB.BatchID != changing) OtherBatchIDs.push_back(PRB.BatchID);
        return ReadHighlightedBatch();
    }
    if (core::RefusePayrollReadOnly()) return false;
    if (!ReadHighlightedBatch()) return false;
    if (PRB.UserID.clip() != UserID.clip() && PRB.Secure != 0) {
        message("This batch can only be deleted by user " + PRB.UserID.clip() + ".", "Unable to Delete Batch",
                Icon::Information);
        return false;
    }
    if (!BatchFree(kInUseBatch)) return false;
    const std::uint32_t batch = PRB.BatchID;
    const auto timesheets = batch_timesheets(batch);
    for (const auto& [row, id] : timesheets) {
        if (Access_PRTimHd().Reget(row) == data::Level::Benign && PRTH.TYPE == "H" &&
            PRTH.INSTANTCHECK != 0) {
            refusal_beep();
            message(
                "This batch contains at least one handcheck for which an |'Instant Check' has been printed.  "
                "This handcheck must|be deleted individually before the batch can be deleted.",
                "Cannot Delete Batch", Icon::Exclamation);
            return false;
        }
    }
    if (!ReadHighlightedBatch()) return false;
    MarkInUse(" Saving PRBatch (1)");
    HeldBatchID = 0;  // the delete releases the batch itself
    bool remove_batch = true;
    if (timesheets.empty()) {
        if (!confirm("Are you sure you want to delete the highlighted batch?")) {
            clear_in_use(" Saving PRBatch (4)");
            return false;
        }
    } else {
        const unsigned choice = message(
            "This will delete any unposted Timesheet, Handcheck, and|Void records in the highlighted Batch. "
            "It can "
            "also delete|the batch itself.||Do you wish to delete just the records, or both the|records and "
            "the "
            "batch?",
            "Confirm Batch Delete", Icon::Question, "&Timesheets|&Batch|&Cancel");
        if (choice != 1 && choice != 2) {
            clear_in_use(" Saving PRBatch (4)");
            return false;
        }
        remove_batch = choice == 2;
        // the documents go too: a batch delete leaves no attachment without its timesheet
        data::UnitOfWork work({&Access_PRTimHd(), &Access_PRTimDet(), &Access_ARInvC(), &Access_PRTimHdJ(),
                               &Access_Notes(), &Access_Images(), &Access_USERLOG()});
        if (!work) {  // told already: nothing is deleted, the batch stays
            clear_in_use(" Saving PRBatch (4)");
            return false;
        }
        for (const auto& [row, id] : timesheets) {
            release_line_commissions(id);
            release_commissions(id, 0, true);
            delete_owned_rows(id);
            if (Access_PRTimHd().Reget(row) != data::Level::Benign) continue;
            (void)FetchEmployee(PRTH.EmployeeID);
            log_deleted_timesheet();
            if (Access_PRTimHd().Reget(row) == data::Level::Benign)
                (void)work.Track(data::relate(Access_PRTimHd()).Delete());
        }
        std::vector<std::int64_t> jobs;
        PRTHJ.BATCHID = BatchText(batch);
        Access_PRTimHdJ().Set(PRTHJ_KEYBATCHID, PRTHJ_KEYBATCHID);
        while (Access_PRTimHdJ().Next() == data::Level::Benign && BatchNumber(PRTHJ.BATCHID.str()) == batch)
            jobs.push_back(Access_PRTimHdJ().Position());
        for (const auto row : jobs)
            if (Access_PRTimHdJ().Reget(row) == data::Level::Benign) (void)work.Delete(Access_PRTimHdJ());
        if (work.Commit() != data::Level::Benign) {
            report(" Deleting the batch's timesheets|Nothing was deleted.");
            remove_batch = false;  // a batch is never removed while its timesheets stay
        }
        PRB.BatchID = static_cast<std::uint16_t>(batch);
        if (Access_PRBatch().TryFetch(PRB_KEYBATCHID) == data::Level::Benign)
            clear_in_use(remove_batch ? " Saving PRBatch (3)" : " Saving PRBatch (2)");
        if (!remove_batch) {
            RefreshLists();
            return false;
        }
    }
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    if (Access_PRBatch().TryFetch(PRB_KEYBATCHID) != data::Level::Benign) return false;
    if (core::UserLoggingOn())
        core::WriteUserLog(
            kLogArea, "Deleted Timesheet Batch (" + std::to_string(batch) + ") " + PRB.Description.str());
    if (data::relate(Access_PRBatch()).Delete() != data::Level::Benign) report(" Deleting PRBatch");
    RefreshLists();
    return false;  // gone already: the list has nothing more to do
}

}  // namespace qal::timesheets
