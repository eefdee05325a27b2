#include "platform/data/database.h"

#include <libpq-fe.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/data/errors.h"
#include "platform/data/record_defaults.h"
#include "platform/data/write_recording.h"
#include "platform/runtime/ini_file.h"

namespace qal::data {

namespace {

struct Company {
    std::mutex mutex;
    std::string folder;
    CompanyConnection connection;
    std::atomic<std::uint64_t> epoch{0};  // bumped by each open_company, so threads reconnect
    std::set<const FileDef*> ensured;
};

Company& company() {
    static Company c;
    return c;
}

// Within one transaction, the number of each row's last write, kept as runs: rows first to
// last written in row order by writes that follow each other (a batch of deletes, a pass of
// updates by row) take one entry, so a posting's hundred thousand lines stay a few entries and
// each answer stays exact.
class RowWrites {
    struct Run {
        std::int64_t last;     // first is the key
        std::uint64_t number;  // the write of the first row; each next row's is one more
    };
    using Runs = std::map<std::int64_t, Run>;
    template <class Self>
    static auto containing(Self& self, std::int64_t row) {
        auto it = self.runs_.upper_bound(row);
        if (it == self.runs_.begin()) return self.runs_.end();
        --it;
        return it->second.last >= row ? it : self.runs_.end();
    }
    Runs runs_;

  public:
    void clear() { runs_.clear(); }
    // 0 when the row was not written.
    std::uint64_t last(std::int64_t row) const {
        const auto it = containing(*this, row);
        return it == runs_.end() ? 0 : it->second.number + static_cast<std::uint64_t>(row - it->first);
    }
    // Row written by write number; false when that would take more than limit runs (the caller
    // then starts again).
    bool note(std::int64_t row, std::uint64_t number, std::size_t limit) {
        if (const auto it = containing(*this, row); it != runs_.end()) {
            const std::int64_t first = it->first;
            const Run run = it->second;
            runs_.erase(it);
            if (first < row) runs_.emplace(first, Run{row - 1, run.number});
            if (row < run.last)
                runs_.emplace(row + 1,
                              Run{run.last, run.number + static_cast<std::uint64_t>(row + 1 - first)});
        }
        const auto next = runs_.lower_bound(row);
        if (next != runs_.begin()) {
            const auto before = std::prev(next);
            if (before->second.last + 1 == row &&
                before->second.number + static_cast<std::uint64_t>(row - before->first) == number) {
                before->second.last = row;
                return true;
            }
        }
        if (runs_.size() >= limit) return false;
        runs_.emplace_hint(next, row, Run{row, number});
        return true;
    }
};

// A ring of the last writes to one file; record images are reused as the ring turns.
struct WriteLog {
    static constexpr std::size_t kKept = 64;
    std::uint64_t count = 0;
    std::vector<WriteNote> notes;  // notes[n % kKept] holds write n (numbered from 1)
    std::vector<void*> images;
    // Within one transaction: the number of the last write of each row, and of the last write
    // that may have touched any row. New rows are not kept: their numbers are never used again,
    // so no read before the insert can have been of them. Past kRunsKept runs of rows the log
    // starts again from a write that counts as touching every row, so it stays small whatever
    // the transaction writes.
    static constexpr std::size_t kRunsKept = 65536;
    std::uint64_t transaction = 0;
    RowWrites rows;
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

std::string ini_path(const std::string& folder) {
    return (std::filesystem::path(folder) / kCompanyIniName).string();
}

bool valid_schema(std::string_view s) {
    if (s.empty() || s.size() > 63 || (s[0] >= '0' && s[0] <= '9')) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Whether a connection text carries a password of its own.
bool url_has_password(const std::string& url, bool& valid) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
    valid = options != nullptr;
    if (error) PQfreemem(error);
    bool found = false;
    for (PQconninfoOption* o = options; o && o->keyword; ++o)
        if (!std::strcmp(o->keyword, "password") && o->val && *o->val) found = true;
    if (options) PQconninfoFree(options);
    return found;
}

// The first line of a file only its owner (this user) may read or write.
bool read_password_file(const std::string& path, std::string& password, std::string& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why = "the database password file " + path + " cannot be read: " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        why = "the database password file " + path +
              " must be a file of this user that no one else may read or write (mode 0600)";
        return false;
    }
    std::ifstream in(path);
    if (!in || !std::getline(in, password)) {
        why = "the database password file " + path + " cannot be read";
        return false;
    }
    while (!password.empty() && (password.back() == '\r' || password.back() == '\n')) password.pop_back();
    return true;
}

Outcome refused(const std::string& folder, const std::string& why) {
    set_error(kAccessDenied, ini_path(folder), "", why);
    return Outcome{kAccessDenied, {}, why, {}};
}

std::unique_ptr<Backend> open_backend(const std::string& folder, const CompanyConnection& c, Outcome& o) {
    if (c.postgres) return open_postgres_backend(c.pg, o);
    return open_sqlite_backend(database_path(folder), o);
}

}  // namespace

Outcome open_company(const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Outcome o{kFileNotFound, {}, "folder not found: " + folder, {}};
        set_error(kFileNotFound, folder, "", o.driver_message);
        return o;
    }
    CompanyConnection connection;
    if (std::string why; !read_connection(folder, connection, why)) return refused(folder, why);
    {
        Company& c = company();
        std::lock_guard lock(c.mutex);
        c.folder = folder;
        c.connection = connection;
        ++c.epoch;
        c.ensured.clear();
    }
    install_record_defaults();
    Backend* b = thread_backend();
    if (!b) return Outcome{errorcode(), fileerrorcode(), fileerror(), {}};
    for (const FileDef* f : declared_files()) {
        Outcome o = ensure_file(*f);
        if (!o.ok()) {
            // The caller may only pass on the code: the reason stays readable in fileerror().
            set_error(o.code, f->name, o.driver_code,
                      o.driver_message.empty() ? std::string(f->name) + ": " + std::string(error_text(o.code))
                                               : std::string(f->name) + ": " + o.driver_message);
            return o;
        }
    }
    if (Outcome o = b->ensure_bodies(); !o.ok()) {
        set_error(o.code, "file bodies", o.driver_code, o.driver_message);
        return o;
    }
    // The tables as this program's statements expect them before any is prepared ahead.
    b->begin_session();
    clear_error();
    return {};
}

bool read_connection(const std::string& folder, CompanyConnection& out, std::string& why) {
    out = {};
    const IniFile ini(ini_path(folder));
    const std::string engine = ini.read(kDatabaseSection, "Engine");
    if (engine.empty() || iequal(engine, "SQLite")) return true;
    if (!iequal(engine, "PostgreSQL")) {
        why = "the company's database engine \"" + engine + "\" is not known (SQLite or PostgreSQL)";
        return false;
    }
    out.postgres = true;
    out.pg.url = ini.read(kDatabaseSection, "URL");
    out.pg.schema = ini.read(kDatabaseSection, "Schema");
    if (ini.find(kDatabaseSection, "Password")) {
        why =
            "the company's INI file holds a database password in clear; keep it in a password file readable "
            "only by its owner (PasswordFile=) or in the environment (PGPASSWORD)";
        return false;
    }
    bool valid = true;
    if (out.pg.url.empty() || url_has_password(out.pg.url, valid)) {
        why = out.pg.url.empty()
                  ? "the company's database URL is missing"
                  : "the company's database URL holds a password in clear; keep it in a password "
                    "file readable only by its owner (PasswordFile=) or in the environment (PGPASSWORD)";
        return false;
    }
    if (!valid) {
        why = "the company's database URL cannot be read: " + out.pg.url;
        return false;
    }
    if (out.pg.schema.empty()) {
        // Without a schema of its own every such company would work in the server's default one,
        // on the same tables as the others.
        why =
            "the company's database schema is missing: name one of this company's own (Schema=), "
            "which no other company folder names";
        return false;
    }
    if (!valid_schema(out.pg.schema)) {
        why = "the company's database schema \"" + out.pg.schema +
              "\" is not a plain name (letters, digits, _)";
        return false;
    }
    if (const std::string file = ini.read(kDatabaseSection, "PasswordFile"); !file.empty())
        return read_password_file(file, out.pg.password, why);
    return true;
}

bool write_postgres_connection(const std::string& folder, const std::string& url, const std::string& schema,
                               std::string& why) {
    bool valid = true;
    if (url_has_password(url, valid)) {
        why = "the database URL holds a password; give it in PGPASSWORD or a password file instead";
        return false;
    }
    if (!valid) {
        why = "the database URL cannot be read: " + url;
        return false;
    }
    if (!valid_schema(schema)) {
        why = "the schema \"" + schema + "\" is not a plain name (letters, digits, _)";
        return false;
    }
    const IniFile ini(ini_path(folder));
    for (const auto& [key, value] :
         {std::pair<const char*, std::string>{"Engine", "PostgreSQL"}, {"URL", url}, {"Schema", schema}}) {
        if (auto w = ini.write(kDatabaseSection, key, value); !w.ok()) {
            why = w.message;
            return false;
        }
    }
    return true;
}

std::unique_ptr<Backend> open_company_backend(const std::string& folder, Outcome& outcome) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        outcome = Outcome{kFileNotFound, {}, "folder not found: " + folder, {}};
        return nullptr;
    }
    CompanyConnection connection;
    if (std::string why; !read_connection(folder, connection, why)) {
        outcome = Outcome{kAccessDenied, {}, why, {}};
        return nullptr;
    }
    return open_backend(folder, connection, outcome);
}

std::uint64_t company_epoch() {
    return company().epoch.load();
}

bool company_on_server() {
    Company& c = company();
    std::lock_guard lock(c.mutex);
    return c.connection.postgres;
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

Backend* current_thread_backend() {
    return thread_connection().backend.get();
}

Backend* thread_backend() {
    ThreadConnection& t = thread_connection();
    // Asked for by every read and write: the company not opened again since this thread's
    // connection was made needs neither the company's lock nor a copy of its setting.
    if (t.backend && t.epoch == company().epoch.load(std::memory_order_acquire)) return t.backend.get();
    std::string folder;
    CompanyConnection connection;
    std::uint64_t epoch = 0;
    {
        Company& c = company();
        std::lock_guard lock(c.mutex);
        folder = c.folder;
        epoch = c.epoch;
        if (!t.backend || t.epoch != epoch) connection = c.connection;
    }
    if (t.backend && t.epoch == epoch) return t.backend.get();
    t.backend.reset();
    if (folder.empty()) {
        set_error(kFileNotOpen, "", "", "no company data folder is open");
        return nullptr;
    }
    Outcome o;
    t.backend = open_backend(folder, connection, o);
    if (!t.backend) {
        set_error(o.code, connection.postgres ? connection.pg.url : database_path(folder), o.driver_code,
                  o.driver_message);
        return nullptr;
    }
    t.epoch = epoch;
    return t.backend.get();
}

namespace {

std::unordered_map<const FileDef*, KeyRepair>& key_repairs() {
    static std::unordered_map<const FileDef*, KeyRepair> repairs;
    return repairs;
}

}  // namespace

void register_key_repair(const FileDef& file, KeyRepair repair) {
    std::lock_guard lock(company().mutex);
    key_repairs()[&file] = repair;
}

Outcome ensure_file(const FileDef& file) {
    Company& c = company();
    KeyRepair repair = nullptr;
    {
        std::lock_guard lock(c.mutex);
        if (c.ensured.count(&file)) return {};
        if (const auto it = key_repairs().find(&file); it != key_repairs().end()) repair = it->second;
    }
    Backend* b = thread_backend();
    if (!b) return Outcome{errorcode(), fileerrorcode(), fileerror(), {}};
    Outcome o = b->ensure_file(file);
    if (o.code == kDuplicateKey && repair) {
        // The failed upgrade left the table as it was: the repair reads and writes it as such,
        // so the file counts as ready meanwhile.
        {
            std::lock_guard lock(c.mutex);
            c.ensured.insert(&file);
        }
        const bool mended = repair();
        {
            std::lock_guard lock(c.mutex);
            c.ensured.erase(&file);
        }
        if (mended) o = b->ensure_file(file);
    }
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

namespace {

// take: the image after is, given up by the caller, exchanged for the slot's own.
void note(const FileDef& file, WriteKind kind, std::int64_t row, const void* after, const void* before,
          const std::vector<std::uint16_t>* changed, void** take) {
    WriteLog& log = thread_connection().writes[&file];
    if (log.notes.empty()) {
        log.notes.resize(WriteLog::kKept);
        log.images.assign(WriteLog::kKept, nullptr);
    }
    const std::size_t slot = ++log.count % WriteLog::kKept;
    if (Backend* b = thread_connection().backend.get(); b && b->in_transaction()) {
        WriteRecording::note(file, kind, row, after, before);
        if (log.transaction != b->transaction_number()) {
            log.transaction = b->transaction_number();
            log.rows.clear();
            log.any_row = 0;
        }
        if (row == 0 || kind == WriteKind::Unknown) {
            log.any_row = log.count;
        } else if (kind != WriteKind::Insert) {
            if (!log.rows.note(row, log.count, WriteLog::kRunsKept)) {
                log.rows.clear();
                log.any_row = log.count;
            }
        }
    }
    WriteNote& n = log.notes[slot];
    n.number = log.count;
    n.kind = after || kind == WriteKind::Delete ? kind : WriteKind::Unknown;
    n.row = row;
    n.after = nullptr;
    n.changed.clear();
    if (after) {
        if (take && log.images[slot]) {
            std::swap(log.images[slot], *take);
        } else {
            if (!log.images[slot]) log.images[slot] = file.ops.create();
            file.ops.copy(log.images[slot], after);
        }
        n.after = log.images[slot];
    }
    if (kind == WriteKind::Update) {
        if (!before) {
            n.kind = WriteKind::Unknown;
        } else if (changed) {
            n.changed = *changed;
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

}  // namespace

void note_write(const FileDef& file, WriteKind kind, std::int64_t row, const void* after, const void* before,
                const std::vector<std::uint16_t>* changed) {
    note(file, kind, row, after, before, changed, nullptr);
}

void note_insert_taking(const FileDef& file, std::int64_t row, void*& image) {
    note(file, WriteKind::Insert, row, image, nullptr, nullptr, &image);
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
    return log.rows.last(row) > since;
}

void note_rollback() {
    ++thread_connection().rollbacks;
}

}  // namespace qal::data
