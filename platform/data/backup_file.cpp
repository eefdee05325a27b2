#include "platform/data/backup_file.h"

#include <sqlite3.h>

#include "platform/data/errors.h"
#include "platform/runtime/whole_file.h"

namespace qal::data {

Outcome write_backup_file(const std::string& path, const std::function<Outcome(sqlite3* copy)>& fill) {
    // Named from the start: the engine opens the work file by its name (an empty one would be a
    // private database of its own, and an empty file put in place) and makes its journal beside it.
    WholeFile file(path, FileAccess::OwnerOnly, FileSync::ToDisk, WorkFile::Named);
    if (const FileResult r = file.open(); !r.ok())
        return Outcome{kAccessDenied, std::to_string(r.code), r.message, {}};
    sqlite3* copy = nullptr;
    Outcome o;
    // The work file is there already, empty and owner-only: the engine opens it, never makes it
    // (its journal beside it takes the same mode).
    if (const int rc = sqlite3_open_v2(file.work_path().c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr);
        rc != SQLITE_OK)
        o = Outcome{kDriverError, std::to_string(rc), copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc), {}};
    else
        o = fill(copy);
    if (copy) sqlite3_close_v2(copy);
    if (!o.ok()) return o;  // the work file goes with the writer
    if (const FileResult r = file.commit(); !r.ok())
        return Outcome{kAccessDenied, std::to_string(r.code), r.message, {}};
    return {};
}

}  // namespace qal::data
