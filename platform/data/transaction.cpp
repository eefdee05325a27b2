#include "platform/data/transaction.h"

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"

namespace qal::data {

Transaction::Transaction(std::initializer_list<FileManager*> files, int wait_seconds) : files_(files) {
    for (FileManager* f : files_)
        if (f->UseFile() != Level::Benign) return;
    Backend* b = thread_backend();
    if (!b) return;
    Outcome o = b->begin(wait_seconds * 1000);
    if (!o.ok()) {
        set_error(o.code, FileNames(), o.driver_code, o.driver_message);
        return;
    }
    active_ = true;
    clear_error();
}

Transaction::~Transaction() {
    if (active_) Rollback();
}

Level Transaction::Commit() {
    if (!active_) {
        set_error(kNoTransaction, FileNames());
        return Level::Fatal;
    }
    active_ = false;
    Backend* b = thread_backend();
    Outcome o = b ? b->commit() : Outcome{kNoTransaction, {}, {}, {}};
    if (!o.ok()) {
        note_rollback();
        set_error(o.code, FileNames(), o.driver_code, o.driver_message);
        return Level::Fatal;
    }
    clear_error();
    return Level::Benign;
}

Level Transaction::Rollback() {
    if (!active_) {
        set_error(kNoTransaction, FileNames());
        return Level::Fatal;
    }
    active_ = false;
    note_rollback();
    Backend* b = thread_backend();
    Outcome o = b ? b->rollback() : Outcome{kNoTransaction, {}, {}, {}};
    if (!o.ok()) {
        set_error(o.code, FileNames(), o.driver_code, o.driver_message);
        return Level::Fatal;
    }
    clear_error();
    return Level::Benign;
}

std::string Transaction::FileNames() const {
    std::string names;
    for (const FileManager* f : files_) names += (names.empty() ? "" : ", ") + f->name();
    return names;
}

}  // namespace qal::data
