#include "paychecks/run/CheckRunTransaction.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/lock_holder.h"
#include "platform/data/records/GLBal.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PostLog.h"
#include "platform/data/records/Systems.h"
#include "platform/data/write_recording.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/reconciliation_export.h"

namespace qal::paychecks {

namespace {
constexpr int kWaitMilliseconds = 5000;
}  // namespace

std::string PrepareCheckRunFiles() {
    const std::initializer_list<data::FileManager*> files = {
        &Access_PREmp(),    &Access_PRTrans(), &Access_PRTRANSALIAS(), &Access_PRTDed(),   &Access_PREmpD(),
        &Access_PREmpS(),   &Access_PREmpL(),  &Access_GLTrans(),      &Access_GLBal(),    &Access_GLBank(),
        &Access_Systems(),  &Access_PostLog(), &Access_PRPrior(),      &Access_PRPriorL(), &Access_PRPriorS(),
        &Access_PRPriorD(), &Access_PRCHist()};
    for (data::FileManager* f : files)
        if (f->UseFile() != data::Level::Benign) return f->name();
    return {};
}

namespace {

// What the run's committed transactions wrote, on the run's thread.
data::WriteRecording& run_writes() {
    thread_local data::WriteRecording recording;
    return recording;
}

// The run's account-reconciliation file: the account, and whether the file was there before.
struct RunExport {
    std::string checking;
    bool existed_before = false;
    bool noted = false;
};

RunExport& run_export() {
    thread_local RunExport state;
    return state;
}

void tell_export_failure(const std::string& failed) {
    if (failed.empty()) return;
    message("The account reconciliation file could not be written: " + failed, "Account Reconciliation File",
            Icon::Exclamation, BUTTON_OK);
}

std::string field_text(const data::FileDef& file, const void* record, const char* name) {
    const auto v = data::get_field(file, record, name);
    return v ? trim(v->as_text()) : std::string();
}

// A row in the undo's way as the clerk knows it.
std::string named_row(const data::WriteRecording::Blocked& b) {
    const std::string file(b.file->name);
    std::string what = file;
    if (b.current && file == "PRTrans")
        what = "paycheck " + field_text(*b.file, b.current, "CheckNo") + " of employee " +
               field_text(*b.file, b.current, "EmployeeID");
    else if (b.current && file == "GLTrans")
        what = "the ledger row of check " + field_text(*b.file, b.current, "CheckNo") + " on account " +
               field_text(*b.file, b.current, "Account");
    else if (b.current && file == "PREmp")
        what = "the record of employee " + field_text(*b.file, b.current, "EmployeeID");
    else if (b.current && file == "GLMaster")
        what = "the next numbers of account " + field_text(*b.file, b.current, "Account");
    else if (!b.current)
        what = "a " + file + " row of the run";
    if (b.fields.empty()) return what + (b.current ? "" : " (removed or added again)");
    std::string fields;
    for (const std::string& f : b.fields) fields += (fields.empty() ? "" : ", ") + f;
    return what + " (" + fields + ")";
}

std::string refusal(const data::WriteRecording::Reversal& r) {
    if (!r.unrecorded.empty())
        return "The check run cannot be undone: it wrote " + r.unrecorded +
               " in a way that cannot be put back.|Nothing was changed. Void the run's checks instead.";
    if (!r.failure.empty())
        return "The check run could not be undone: " + r.failure + "|Nothing was changed.";
    std::vector<std::string> named;
    for (const auto& b : r.blocked) {
        std::string one = named_row(b);
        if (std::find(named.begin(), named.end(), one) == named.end()) named.push_back(std::move(one));
    }
    std::string list;
    for (std::size_t i = 0; i < named.size() && i < 10; ++i) list += "|" + named[i];
    if (named.size() > 10) list += "|and " + std::to_string(named.size() - 10) + " more";
    return "The check run cannot be undone: another station has changed what it wrote since:" + list +
           "||Nothing was changed. Void the run's checks instead.";
}

}  // namespace

void StartCheckRun() {
    run_writes().clear();
    run_export() = {};
}

void EndCheckRun() {
    run_writes().clear();
    run_export() = {};
}

void NoteRunExport(const std::string& checking) {
    const std::string file = posting::reconciliation_file(checking);
    run_export() = {checking, !file.empty() && file_exists(file), true};
}

void RewriteRunExport(std::uint32_t journal) {
    const RunExport& e = run_export();
    if (e.noted) tell_export_failure(posting::export_reconciliation_of_journal(journal, e.checking));
}

bool BeginCheckRunTransaction() {
    data::Backend* b = data::thread_backend();
    if (!b || b->in_transaction()) return false;
    if (!b->begin(kWaitMilliseconds).ok()) return false;
    run_writes().start();
    return true;
}

bool CheckRunTransactionOpen() {
    data::Backend* b = data::thread_backend();
    return b && b->in_transaction();
}

bool CommitCheckRun() {
    data::Backend* b = data::thread_backend();
    if (!b || !b->in_transaction()) return false;
    const bool ok = b->commit().ok();
    if (!ok) data::note_rollback();
    CheckRunTransactionEnded(ok);
    return ok;
}

void CheckRunTransactionEnded(bool committed) {
    if (committed)
        run_writes().keep();
    else
        run_writes().drop();
}

bool RollBackCheckRun() {
    data::Backend* b = data::thread_backend();
    run_writes().drop();
    if (!b || !b->in_transaction()) return false;
    const bool ok = b->rollback().ok();
    data::note_rollback();
    return ok;
}

bool CheckRunWritten() {
    return !run_writes().empty();
}

std::string UndoCheckRun() {
    if (CheckRunTransactionOpen() && !RollBackCheckRun())
        return "The system was unable to properly Undo |the check posting, please call for |technical "
               "support";
    if (!CheckRunWritten()) return {};
    const data::LockHolderText holder(data::signed_in_user() +
                                      " is undoing a check run; try again when it has finished");
    const data::WriteRecording::Reversal r = run_writes().reverse();
    if (!r.done) return refusal(r);
    if (const RunExport& e = run_export(); e.noted)
        tell_export_failure(posting::export_reconciliation_after_undo(e.checking, e.existed_before));
    return {};
}

}  // namespace qal::paychecks
