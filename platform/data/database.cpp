#include "platform/data/database.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/data/errors.h"
#include "platform/data/record_defaults.h"

namespace qal::data {

namespace {

struct Company {
    std::mutex mutex;
    std::string folder;
    std::atomic<std::uint64_t> epoch{0};  // bumped by each open_company, so threads reconnect
    std::set<const FileDef*> ensured;
};

Company& company() {
    static Company c;
    return c;
}

// A ring of the last writes to one file; record images are reused as the ring turns.
struct WriteLog {
    static constexpr std::size_t kKept = 64;
    std::uint64_t count = 0;
    std::vector<WriteNote> notes;  // notes[n % kKept] holds write n (numbered from 1)
    std::vector<void*> images;
    // Within one transaction: the number of the last write of each row, and of the last write
    // that may have touched any row.
    std::uint64_t transaction = 0;
    std::unordered_map<std::int64_t, std::uint64_t> rows;
    std::uint64_t any_row = 0;
};

struct ThreadConnection {
    std::unique_ptr<Backend> backend;
    std::uint64_t epoch = 0;
    std::unordered_map<const FileDef*, WriteLog> writes;
    std::uint64_t rollbacks = 0;
    ~ThreadConnection() {
        for (auto& [file, log] : writes)
            for (void* p : log.images)
                if (p) file->ops.destroy(p);
    }
};

ThreadConnection& thread_connection() {
    thread_local ThreadConnection c;
    return c;
}

std::string database_path(const std::string& folder) {
    return (std::filesystem::path(folder) / kDatabaseFileName).string();
}

}  // namespace

Outcome open_company(const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Outcome o{kFileNotFound, {}, "folder not found: " + folder, {}};
        set_error(kFileNotFound, folder);
        return o;
    }
    {
        Company& c = company();
        std::lock_guard lock(c.mutex);
        c.folder = folder;
        ++c.epoch;
        c.ensured.clear();
    }
    install_record_defaults();
    Backend* b = thread_backend();
    if (!b) return Outcome{errorcode(), fileerrorcode(), fileerror(), {}};
    for (const FileDef* f : declared_files()) {
        Outcome o = ensure_file(*f);
        if (!o.ok()) return o;
    }
    clear_error();
    return {};
}

std::uint64_t company_epoch() {
    return company().epoch.load();
}

std::string company_folder() {
    Company& c = company();
    std::lock_guard lock(c.mutex);
    return c.folder;
}

void close_thread_connection() {
    ThreadConnection& t = thread_connection();
    t.backend.reset();
    t.epoch = 0;
}

Backend* thread_backend() {
    ThreadConnection& t = thread_connection();
    std::string folder;
    std::uint64_t epoch = 0;
    {
        Company& c = company();
        std::lock_guard lock(c.mutex);
        folder = c.folder;
        epoch = c.epoch;
    }
    if (t.backend && t.epoch == epoch) return t.backend.get();
    t.backend.reset();
    if (folder.empty()) {
        set_error(kFileNotOpen, "", "", "no company data folder is open");
        return nullptr;
    }
    Outcome o;
    t.backend = open_sqlite_backend(database_path(folder), o);
    if (!t.backend) {
        set_error(o.code, database_path(folder), o.driver_code, o.driver_message);
        return nullptr;
    }
    t.epoch = epoch;
    return t.backend.get();
}

Outcome ensure_file(const FileDef& file) {
    Company& c = company();
    {
        std::lock_guard lock(c.mutex);
        if (c.ensured.count(&file)) return {};
    }
    Backend* b = thread_backend();
    if (!b) return Outcome{errorcode(), fileerrorcode(), fileerror(), {}};
    Outcome o = b->ensure_file(file);
    if (o.ok()) {
        std::lock_guard lock(c.mutex);
        c.ensured.insert(&file);
    }
    return o;
}

std::uint64_t write_count(const FileDef& file) {
    ThreadConnection& t = thread_connection();
    auto it = t.writes.find(&file);
    return it == t.writes.end() ? 0 : it->second.count;
}

std::uint64_t rollback_count() {
    return thread_connection().rollbacks;
}

bool writes_since(const FileDef& file, std::uint64_t since, std::vector<const WriteNote*>& out) {
    out.clear();
    ThreadConnection& t = thread_connection();
    auto it = t.writes.find(&file);
    if (it == t.writes.end()) return since == 0;
    const WriteLog& log = it->second;
    if (since > log.count) return false;
    if (log.count - since > WriteLog::kKept) return false;
    for (std::uint64_t n = since + 1; n <= log.count; ++n) out.push_back(&log.notes[n % WriteLog::kKept]);
    return true;
}

void note_write(const FileDef& file, WriteKind kind, std::int64_t row, const void* after,
                const void* before) {
    WriteLog& log = thread_connection().writes[&file];
    if (log.notes.empty()) {
        log.notes.resize(WriteLog::kKept);
        log.images.assign(WriteLog::kKept, nullptr);
    }
    const std::size_t slot = ++log.count % WriteLog::kKept;
    if (Backend* b = thread_connection().backend.get(); b && b->in_transaction()) {
        if (log.transaction != b->transaction_number()) {
            log.transaction = b->transaction_number();
            log.rows.clear();
            log.any_row = 0;
        }
        if (row == 0 || kind == WriteKind::Unknown)
            log.any_row = log.count;
        else
            log.rows[row] = log.count;
    }
    WriteNote& n = log.notes[slot];
    n.number = log.count;
    n.kind = after || kind == WriteKind::Delete ? kind : WriteKind::Unknown;
    n.row = row;
    n.after = nullptr;
    n.changed.clear();
    if (after) {
        if (!log.images[slot]) log.images[slot] = file.ops.create();
        file.ops.copy(log.images[slot], after);
        n.after = log.images[slot];
    }
    if (kind == WriteKind::Update) {
        if (!before) {
            n.kind = WriteKind::Unknown;
        } else {
            for (std::size_t f = 0; f < file.fields.size(); ++f) {
                const FieldDef& fd = file.fields[f];
                for (int e = 0; e < fd.dim; ++e) {
                    if (fd.codec->compare(fd.element(after, e), fd.element(before, e)) != 0) {
                        n.changed.push_back(static_cast<std::uint16_t>(f));
                        break;
                    }
                }
            }
        }
    }
}

bool row_written_since(const FileDef& file, std::int64_t row, std::uint64_t since) {
    ThreadConnection& t = thread_connection();
    const auto it = t.writes.find(&file);
    if (it == t.writes.end()) return since != 0;
    const WriteLog& log = it->second;
    if (log.count == since) return false;
    Backend* b = t.backend.get();
    // Writes of an earlier transaction, or outside one, are not kept by row.
    if (!b || !b->in_transaction() || log.transaction != b->transaction_number()) return true;
    if (log.any_row > since) return true;
    const auto r = log.rows.find(row);
    return r != log.rows.end() && r->second > since;
}

void note_rollback() {
    ++thread_connection().rollbacks;
}

}  // namespace qal::data
