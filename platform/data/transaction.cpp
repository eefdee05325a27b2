#include "platform/data/transaction.h"

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/holder_wait.h"
#include "platform/data/lock_holder.h"
#include "platform/runtime/diagnostic_log.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::data {

namespace {

// The warning table's transaction message.
constexpr int kTransactionWarning = 34;

// "Save" -> "saved", for "Nothing was saved".
std::string done_word(std::string_view action) {
    const std::string a = lower(std::string(action.empty() ? "Save" : action));
    return a.ends_with('e') ? a + "d" : a + "ed";
}

}  // namespace

UnitOfWork::UnitOfWork(std::initializer_list<FileManager*> files, int wait_seconds, std::string_view action)
    : files_(files) {
    begin(wait_seconds, action, true);
}

UnitOfWork::UnitOfWork(Quiet, std::initializer_list<FileManager*> files, int wait_seconds) : files_(files) {
    begin(wait_seconds, {}, false);
}

void UnitOfWork::begin(int wait_seconds, std::string_view action, bool warn) {
    // A message shown on the way (the wait, the warning) may end the step: no destructor runs for
    // a constructor that throws, so what was taken is given back here.
    try {
        try_begin(wait_seconds, action, warn);
    } catch (...) {
        if (active_) (void)Rollback();
        if (held_)
            for (FileManager* f : files_) --f->held_by_units_;
        held_ = false;
        throw;
    }
}

void UnitOfWork::try_begin(int wait_seconds, std::string_view action, bool warn) {
    Outcome o;
    Backend* b = nullptr;
    bool ready = true;
    for (FileManager* f : files_) ready = ready && f->UseFile() == Level::Benign;
    if (ready) b = thread_backend();
    if (b) {
        nested_ = b->in_transaction();
        o = nested_ ? b->savepoint() : b->begin(wait_seconds * 1000);
        if (o.ok()) {
            active_ = true;
            clear_error();
            return;
        }
        nested_ = false;
        set_error(o.code, FileNames(), o.driver_code, o.driver_message);
    }
    held_ = true;
    for (FileManager* f : files_) ++f->held_by_units_;
    if (warn) Warn(action);
}

void UnitOfWork::Warn(std::string_view action) const {
    const int code = errorcode();
    const std::string file = errorfile(), driver_code = fileerrorcode(), driver_message = fileerror();
    if (code == kConnectionLost) {
        // not a framing fault: the server went away; what was typed is still in the window
        Backend* b = current_thread_backend();
        message(b && b->connected()
                    ? "The connection to the database server was lost and has been restored. Press OK to " +
                          lower(std::string(action)) + " again."
                    : "The connection to the database server was lost. Nothing was written; try again when "
                      "the server is back.",
                "Connection Lost", Icon::Exclamation);
    } else if (driver_code == kWaitCancelledCode) {
        // the clerk stopped waiting: the window stays as it was, nothing to tell
    } else if (code == kTransactionFailed && driver_code == kHeldByCode && !driver_message.empty()) {
        // A named holder's posting or check run: one sentence for the clerk, the files for support.
        const std::string said = "Nothing was " + done_word(action) + ": " + driver_message;
        log_failure("Transaction Framing Error",
                    said + " (" + std::string(action) + " on " + FileNames() + ")");
        message(said + ".", "Transaction Framing Error", Icon::Exclamation, BUTTON_OK);
    } else {
        error_manager().Warn(kTransactionWarning, action, FileNames());
    }
    set_error(code, file, driver_code, driver_message);  // the caller still learns why
}

UnitOfWork::~UnitOfWork() {
    if (active_) Rollback();
    if (held_)
        for (FileManager* f : files_) --f->held_by_units_;
}

Level UnitOfWork::write(FileManager& file, Level (FileManager::*what)()) {
    if (failed_) {
        set_error(failure_.code, failure_.file, failure_.driver_code, failure_.driver_message);
        return Level::Fatal;
    }
    const Level l = active_ ? (file.*what)() : (set_error(kNoTransaction, file.name()), Level::Fatal);
    if (l != Level::Benign) {
        failed_ = true;
        failure_ = {errorcode(), errorfile(), fileerrorcode(), fileerror()};
    }
    return l;
}

Level UnitOfWork::Track(Level write) {
    if (write != Level::Benign && !failed_) {
        failed_ = true;
        failure_ = {errorcode(), errorfile(), fileerrorcode(), fileerror()};
    }
    return write;
}

Level UnitOfWork::Insert(FileManager& file) {
    return write(file, &FileManager::TryInsert);
}

Level UnitOfWork::Update(FileManager& file) {
    return write(file, &FileManager::TryUpdate);
}

Level UnitOfWork::Delete(FileManager& file) {
    return write(file, &FileManager::TryDelete);
}

Level UnitOfWork::Commit() {
    if (!active_) {
        set_error(kNoTransaction, FileNames());
        return Level::Fatal;
    }
    if (failed_) {
        (void)Rollback();
        set_error(failure_.code, failure_.file, failure_.driver_code, failure_.driver_message);
        return Level::Fatal;
    }
    active_ = false;
    Backend* b = thread_backend();
    Outcome o = !b ? Outcome{kNoTransaction, {}, {}, {}} : nested_ ? b->release_savepoint() : b->commit();
    if (!o.ok()) {
        if (b && nested_) b->rollback_to_savepoint();  // a failed commit has rolled back already
        note_rollback();
        set_error(o.code, FileNames(), o.driver_code, o.driver_message);
        return Level::Fatal;
    }
    clear_error();
    return Level::Benign;
}

Level UnitOfWork::Rollback() {
    if (!active_) {
        set_error(kNoTransaction, FileNames());
        return Level::Fatal;
    }
    active_ = false;
    note_rollback();
    Backend* b = thread_backend();
    Outcome o = !b        ? Outcome{kNoTransaction, {}, {}, {}}
                : nested_ ? b->rollback_to_savepoint()
                          : b->rollback();
    if (!o.ok()) {
        set_error(o.code, FileNames(), o.driver_code, o.driver_message);
        return Level::Fatal;
    }
    clear_error();
    return Level::Benign;
}

std::string UnitOfWork::FileNames() const {
    std::string names;
    for (const FileManager* f : files_) names += (names.empty() ? "" : ", ") + f->name();
    return names;
}

}  // namespace qal::data
