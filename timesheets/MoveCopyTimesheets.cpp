// Moving and copying timesheets, handchecks and voids from the highlighted batch into another:
// by dragging rows of an entry list onto a batch (Ctrl copies) or with Copy or Move and then
// Paste. A moved entry keeps its id and everything attached to it; a copy gets new ids for
// itself, its lines, notes, attachments and deduction lines.
#include <algorithm>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "platform/data/error_manager.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/drag_drop.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/BrowsePRBatchLists.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

using namespace framework;

namespace {

// The record layer's last error text goes in front, so each `action` starts with a space, as in "
// Inserting Notes".
void report(const std::string& action) {
    data::ShowFailure(clip(data::error()) + action);
}

std::string date_text(Day d) {
    return clip(left_justify(format_date(d, "@d1")));
}

// Replaces the whole PRB buffer, so a caller that still needs the batch it had there must keep its
// own copy, as MoveCopyTimesheets does with `target`. The record is cleared before the key is set,
// which leaves no fields of the earlier batch behind when the fetch fails. Ids are narrowed to 16
// bits.
bool fetch_batch(std::uint32_t batch) {
    PRB = PRBatchRecord{};
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    return Access_PRBatch().TryFetch(PRB_KEYBATCHID) == data::Level::Benign;
}

// A batch without the Secure flag is open to everyone; one with it only to the user whose id it
// carries. Both ids are clipped so that padding cannot make equal names differ.
bool protected_from_user(const PRBatchRecord& b) {
    return b.Secure != 0 && b.UserID.clip() != UserID.clip();
}

// Loads the header into the shared PRTH buffer, where the callers then read or change it. On false
// the buffer holds no usable header.
bool fetch_header(std::uint32_t timesheet) {
    PRTH = PRTimHdRecord{};
    PRTH.TimesheetID = timesheet;
    return Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) == data::Level::Benign;
}

// Does nothing when no procedure is registered under the name, and drops the result, so callers
// cannot tell whether it ran. The procedures take no arguments here; what they work on has to be
// in the global buffers beforehand.
void call(const char* procedure) {
    if (ProcedureTable::instance().find(procedure)) (void)ProcedureTable::instance().call(procedure);
}

// Ids of the rows a walk of a key range finds, read before anything is written.
template <class Record, class Match, class Id>
std::vector<std::uint32_t> ids_of(data::FileManager& f, Record& buffer, data::Key key, Match match, Id id) {
    // The caller fills the key fields of `buffer` first, since Set starts the walk from them. Next
    // does not stop at the end of the wanted range by itself; `match` ends the walk at the first
    // row that belongs to something else.
    std::vector<std::uint32_t> out;
    f.Set(key, key);
    while (f.Next() == data::Level::Benign && match()) out.push_back(id(buffer));
    return out;
}

// Row ids only, DetailID for the lines and RECORDID for the other three. The rows are fetched
// again one by one when they are copied.
struct Attachments {
    std::vector<std::uint32_t> lines, notes, images, deductions;
};

// Runs four key walks, one per file, each starting from a cleared record so that leftover key
// fields cannot shift the starting point. It overwrites the PRTD, NOTE, IMG and PRHCD buffers.
Attachments attachments_of(std::uint32_t timesheet) {
    Attachments a;
    PRTD = PRTimDetRecord{};
    PRTD.TIMESHEETID = timesheet;
    a.lines = ids_of(
        Access_PRTimDet(), PRTD, PRTD_KEYTIMESHEETID, [&] { return PRTD.TIMESHEETID == timesheet; },
        [](const PRTimDetRecord& r) { return r.DetailID; });
    // Notes hold the owner's id as text while images hold it as a number, so timesheet 1234 is
    // looked up as "1234" in one and 1234 in the other. Both files are matched on "PRTimHd" as
    // well, because the same number may belong to another kind of record.
    const std::string entity = std::to_string(timesheet);
    NOTE = NotesRecord{};
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = entity;
    a.notes = ids_of(
        Access_Notes(), NOTE, NOTE_KEYENTITYID,
        [&] { return NOTE.Filename == "PRTimHd" && NOTE.EntityID.clip() == entity; },
        [](const NotesRecord& r) { return r.RECORDID; });
    IMG = ImagesRecord{};
    IMG.Type = "PRTimHd";
    IMG.NUMERICID = timesheet;
    a.images = ids_of(
        Access_Images(), IMG, IMG_KEYTYPENUMERICID,
        [&] { return IMG.Type == "PRTimHd" && IMG.NUMERICID == timesheet; },
        [](const ImagesRecord& r) { return r.RECORDID; });
    PRHCD = PRHCkDetRecord{};
    PRHCD.TIMESHEETID = static_cast<std::int32_t>(timesheet);
    a.deductions = ids_of(
        Access_PRHCkDet(), PRHCD, PRHCD_KEYTIMESHEETID,
        [&] { return PRHCD.TIMESHEETID == static_cast<std::int32_t>(timesheet); },
        [](const PRHCkDetRecord& r) { return r.RECORDID; });
    return a;
}

// The copy's own lines, notes, attachments and deduction lines, in the transfer's unit: a row
// that cannot be written fails the whole transfer.
void copy_attachments(data::UnitOfWork& work, const Attachments& a, std::uint32_t copy) {
    // Each row is read by its old id into the file's buffer, gets a new id and the copy's
    // timesheet id there, and is inserted from the same buffer, so all other fields carry over. A
    // row that can no longer be read is skipped. The function returns nothing: a failed write is
    // recorded in `work`, where the caller's loop and the commit find it.
    auto& det = Access_PRTimDet();
    for (const auto id : a.lines) {
        PRTD.DetailID = id;
        if (det.TryFetch(PRTD_KEYDETAILID) != data::Level::Benign) continue;
        PRTD.TIMESHEETID = copy;
        if (work.Track(det.TryPrimeAutoInc()) != data::Level::Benign) {
            report(" Autoincrementing PRTimDet");
            return;
        }
        if (work.Insert(det) != data::Level::Benign) return report(" Inserting PRTimDet");
    }
    for (const auto id : a.notes) {
        NOTE.RECORDID = id;
        if (Access_Notes().TryFetch(NOTE_KEYRECORDID) != data::Level::Benign) continue;
        if (work.Track(Access_Notes().TryPrimeAutoInc()) != data::Level::Benign)
            return report(" Autoincrementing Notes");
        NOTE.EntityID = std::to_string(copy);
        if (work.Insert(Access_Notes()) != data::Level::Benign) return report(" Inserting Notes");
    }
    for (const auto id : a.images) {
        IMG.RECORDID = id;
        if (Access_Images().TryFetch(IMG_KEYRECORDID) != data::Level::Benign) continue;
        // Emptied for each image, so that a file name left by the previous one is not taken for
        // this one when the extraction yields none.
        PDFFILENAME.clear();
        // Has to run while IMG still holds the source row, before the new id is assigned;
        // STOREIMAGEFILE runs after the insert, when IMG describes the copy.
        call("EXTRACTIMAGEFILE");
        if (work.Track(Access_Images().TryPrimeAutoInc()) != data::Level::Benign)
            return report(" Autoincrementing Images");
        IMG.NUMERICID = copy;
        // The stored name changes only when the extraction gave a name and it differs from the one
        // in the row.
        if (!PDFFILENAME.empty() && IMG.FILENAME.clip() != PDFFILENAME) IMG.FILENAME = PDFFILENAME;
        if (work.Insert(Access_Images()) != data::Level::Benign) return report(" Inserting Images");
        call("STOREIMAGEFILE");
    }
    for (const auto id : a.deductions) {
        PRHCD.RECORDID = id;
        if (Access_PRHCkDet().TryFetch(PRHCD_KEYRECORDID) != data::Level::Benign) continue;
        if (work.Track(Access_PRHCkDet().TryPrimeAutoInc()) != data::Level::Benign)
            return report(" Autoincrementing PRHCkDet");
        PRHCD.TIMESHEETID = static_cast<std::int32_t>(copy);
        if (work.Insert(Access_PRHCkDet()) != data::Level::Benign) return report(" Inserting PRHCkDet");
    }
}

}  // namespace

// Fills TransferList from the tab in front: employees (up to 1), handchecks (3) or voids (4). Any
// other tab leaves it empty, which makes MoveCopyTimesheets stop without a transfer.
void BrowsePRBatch::CollectTimesheetsToMove() {
    TransferList.clear();
    const int tab = control("?SHEET1").choice;
    EntryRows* list = tab <= 1   ? employee_list_.get()
                      : tab == 3 ? handcheck_list_.get()
                      : tab == 4 ? void_list_.get()
                                 : nullptr;
    RowTags* tags = tab <= 1   ? employee_tags_.get()
                    : tab == 3 ? handcheck_tags_.get()
                    : tab == 4 ? void_tags_.get()
                               : nullptr;
    if (!list || !tags) return;
    // Tagged rows win; the highlighted row is taken only when nothing is tagged. Both paths read
    // the ids from PRTH, so the row has to be in that buffer when they are added.
    tags->for_each_tagged([this] { TransferList.push_back({PRTH.TimesheetID, PRTH.EmployeeID}); });
    if (TransferList.empty() && list->update_view_record())
        TransferList.push_back({PRTH.TimesheetID, PRTH.EmployeeID});
}

// An empty OperationWord is what marks the next MoveCopyTimesheets call as a drop, so every way
// out of a transfer goes through here. A word left standing would turn the next drop into a paste
// of the old list.
void BrowsePRBatch::ClearTransfer() {
    OperationWord.clear();
    TransferList.clear();
    SourceBatch = 0;
}

// The checks that may refuse a transfer before anything is written; true to go on.
bool BrowsePRBatch::transfer_allowed(const PRBatchRecord& target) {
    // The checks run in turn and the first refusal ends them with its own message. One offending
    // entry refuses the whole list. PRB, PRE and PRTH are overwritten on the way, which is why
    // `target` must not refer to PRB itself.
    const bool moving = OperationWord == "Move";
    if (protected_from_user(target)) {
        message("The target batch is a secure batch belonging|to user " + target.UserID.clip() +
                    ". Please drag to another batch.",
                "Secure Batch", Icon::None);
        return false;
    }
    // what leaves a batch is taken from it: its owner's protection counts as well
    if (moving && fetch_batch(SourceBatch) && protected_from_user(PRB)) {
        message("The source batch is a secure batch belonging|to user " + PRB.UserID.clip() +
                    ". Its entries cannot be moved.",
                "Secure Batch", Icon::None);
        return false;
    }
    // Applies only to users without the right to executive payroll, and stops at the first listed
    // employee marked Executive.
    if (EXECPR == 0)
        for (const auto& row : TransferList) {
            PRE.EmployeeID = row.employee;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign || PRE.Executive == 0)
                continue;
            if (GLO.AUDIBLEBEEPS) beep();
            message("User " + UserID.clip() + " is not authorized to " + (moving ? "move" : "copy") +
                        " executive timesheets.",
                    "Access Denied", Icon::Exclamation);
            return false;
        }
    // Looks for employees found both in the target and in the list. With 7 and 40 in the target
    // and 12 and 40 in the list, 7 is passed over and 40 refuses the transfer, 12 included.
    std::vector<std::uint32_t> present;
    for (const auto& t : TimesheetsOfBatch(target.BatchID)) present.push_back(t.header.EmployeeID);
    for (const std::uint32_t employee : present) {
        const bool collected =
            std::any_of(TransferList.begin(), TransferList.end(),
                        [employee](const TransferRow& r) { return r.employee == employee; });
        if (!collected) continue;
        // Cleared first, so a failed fetch shows a blank name in the message and not the previous
        // employee's.
        PRE = PREmpRecord{};
        PRE.EmployeeID = employee;
        (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
        message("A timesheet for " + clip(PRE.FullName.str().substr(0, 32)) + " already|" +
                    "exists in the target batch. You cannot have |" +
                    "more than one timesheet for an employee in|" + "a batch.",
                "Employee Already Exists", Icon::None);
        return false;
    }
    // A repeating batch takes no entries of type "V" or "S"; the message calls both voids.
    if (target.REPEATING != 0)
        for (const auto& row : TransferList)
            if (fetch_header(row.timesheet) && (PRTH.TYPE == "V" || PRTH.TYPE == "S")) {
                if (GLO.AUDIBLEBEEPS) beep();
                message(std::string("Voids cannot be ") + (moving ? "moved" : "copied") +
                            " into a Repeating Batch.",
                        "Cannot " + OperationWord + " Void", Icon::None);
                return false;
            }
    return true;
}

// The period end date the transferred headers take: the target's common date when the user
// wants it, else 0 (each keeps its own).
Day BrowsePRBatch::transfer_period(const PRBatchRecord& target) {
    // `common` takes the first date found and `mixed` is set by a later one that differs. Two
    // entries ending 3/7 give 3/7; one ending 3/7 and one 3/14 give no common date, so the user is
    // not asked and 0 is returned. An empty target also gives 0.
    Day common = 0;
    bool mixed = false;
    for (const auto& t : TimesheetsOfBatch(target.BatchID)) {
        if (common == 0 && !mixed)
            common = t.header.ENDDATE;
        else if (t.header.ENDDATE != common)
            mixed = true;
    }
    if (mixed || common == 0 || TransferList.empty() || !fetch_header(TransferList.front().timesheet))
        return 0;
    // Only the first entry of the list is compared and named in the question. When its date
    // already equals the common one, nothing is asked and no date is changed.
    const Day first = PRTH.ENDDATE;
    if (first == common) return 0;
    const bool many = TransferList.size() > 1;
    const std::string subject = std::string(many ? "The timesheets you are " : "The timesheet you are ") +
                                (OperationWord == "Move" ? "moving" : "copying") + (many ? " have" : " has");
    const unsigned answer =
        message("The timesheets in the target batch have pay period end date of|" + date_text(common) + ". " +
                    subject + " a pay period end date|" + "of " + date_text(first) +
                    ". Would you like to change the pay period to match|" + "the target batch?",
                "Change Period End Date?", Icon::Question, "&Yes|&No");
    // 1 is the first button, Yes; the date then goes to every transferred header, not just the
    // first.
    return answer == 1 ? common : 0;
}

// Settles the operation, the entries and the target, runs the checks and the period question,
// writes everything in one unit of work, and then rebuilds job headers and refreshes the lists.
// Checks and question come before the unit opens, so no transaction waits for the user's answer.
void BrowsePRBatch::MoveCopyTimesheets() {
    // With Copy or Move chosen beforehand, OperationWord is set and TransferList already holds the
    // entries. When it is empty, rows were dropped and both are worked out here.
    const bool dropped = OperationWord.empty();
    if (core::RefusePayrollReadOnly()) return ClearTransfer();
    std::uint32_t target_id = 0;
    std::uint32_t highlighted_at_drop = highlighted_batch_;
    if (dropped) {
        SourceBatch = static_cast<std::uint16_t>(highlighted_batch_);
        OperationWord = drop_effect() == DropEffect::Copy ? "Copy" : "Move";
        CollectTimesheetsToMove();
        const auto& rows = batch_list_->rows();
        // DropTargetRow counts from 1 and 0 means no row, so row 3 reads rows[2]. The batch id is
        // in the second column.
        if (DropTargetRow == 0 || DropTargetRow > rows.size()) return ClearTransfer();
        target_id = static_cast<std::uint32_t>(rows[DropTargetRow - 1].values[1].as_int());
    } else {
        if (!ReadHighlightedBatch()) return ClearTransfer();
        target_id = PRB.BatchID;
    }
    if (TransferList.empty() || !fetch_batch(target_id)) return ClearTransfer();
    // A copy, because the checks that follow load other batches into PRB.
    const PRBatchRecord target = PRB;
    if (!transfer_allowed(target)) return ClearTransfer();
    const Day period = transfer_period(target);
    const bool moving = OperationWord == "Move";

    // Ids of the entries as they stand in the target: unchanged for a move, new for a copy.
    std::vector<std::uint32_t> transferred;
    {
        // The five files written below; a failure in one of them undoes the changes in all.
        data::UnitOfWork work(
            {&Access_PRTimHd(), &Access_PRTimDet(), &Access_PRHCkDet(), &Access_Notes(), &Access_Images()});
        auto& hd = Access_PRTimHd();
        for (const auto& row : TransferList) {
            if (!work || work.failed()) break;  // told already
            if (!fetch_header(row.timesheet)) continue;
            if (moving) {
                // A move rewrites only the header. Lines, notes, images and deductions refer to
                // the timesheet id, which stays the same, so they follow without being touched.
                PRTH.BatchID = BatchText(target_id);
                if (period != 0) PRTH.ENDDATE = period;
                if (work.Update(hd) != data::Level::Benign) {
                    report(" Saving PRTimHd");
                    break;
                }
                transferred.push_back(row.timesheet);
                continue;
            }
            const PRTimHdRecord source = PRTH;
            const Attachments attached = attachments_of(row.timesheet);
            // Starts the copy from the source header as it was before the attachments were
            // collected; batch, period and id are then replaced.
            PRTH = source;
            PRTH.BatchID = BatchText(target_id);
            if (period != 0) PRTH.ENDDATE = period;
            if (work.Track(hd.TryPrimeAutoInc()) != data::Level::Benign) {
                data::ShowFailure(std::to_string(data::errorcode()) + " Autoincrementing PRTimHd");
                break;
            }
            if (work.Insert(hd) != data::Level::Benign) {
                report(" Inserting PRTimHd");
                break;
            }
            // The new id exists only once the header has been primed, and the attached rows need
            // it as their owner.
            const std::uint32_t copy = PRTH.TimesheetID;
            copy_attachments(work, attached, copy);
            transferred.push_back(copy);
        }
        // Read before the commit, to tell a unit that never began from one that was undone; only
        // the latter gets the message below.
        const bool began = work.active();
        if (!began || work.Commit() != data::Level::Benign) {
            // Undone whole (a unit that could not begin has told so itself).
            if (began) data::ShowFailure("No timesheet was " + std::string(moving ? "moved." : "copied."));
            // Leaves the rebuild below with nothing to do, since no entry reached the target.
            transferred.clear();
        }
    }
    // job lines follow their timesheet into the target batch's job headers, whatever the tab
    for (const std::uint32_t id : transferred)
        if (fetch_header(id)) call("RebuildJobTimesheetHeaders");

    // Tags are dropped after a failed transfer too.
    for (auto* tags : {employee_tags_.get(), handcheck_tags_.get(), void_tags_.get()}) tags->untag_all();
    std::uint32_t show = highlighted_batch_;
    if (dropped) {
        USR = UserFileRecord{};
        USR.USERID = UserID.clip();
        const bool follow =
            Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign && USR.FollowDroppedBatch == 1;
        // After a drop, the target is shown only if the user's record can be read and has
        // FollowDroppedBatch set to 1; otherwise the batch highlighted at the drop stays. A paste
        // keeps the highlighted batch, which is its target.
        show = follow ? target_id : highlighted_at_drop;
    }
    UntagAllBatches();
    // The fetch puts the batch in PRB, from which buffer_row finds the row to highlight.
    if (fetch_batch(show))
        if (const auto id = batch_list_->source().buffer_row()) batch_list_->show_saved_row(*id);
    new_batch_selected();
    for (BrowseList* l : std::initializer_list<BrowseList*>{employee_list_.get(), job_list_.get(),
                                                            handcheck_list_.get(), void_list_.get()})
        l->reload();
    RefreshBatchList = 1;
    // Also ends a paste, so pasting again needs a new Copy or Move.
    ClearTransfer();
}

}  // namespace qal::timesheets
