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
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/data/errors.h"
#include "platform/data/record_defaults.h"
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
        set_error(kFileNotFound, folder);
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
        if (!o.ok()) return o;
    }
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
    out.pg.schema = ini.read(kDatabaseSection, "Schema", "public");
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

namespace {

constexpr int kCopyPage = 1000;
constexpr int kCopyWaitMs = 10000;

// The rows of a file in row order, a page at a time: each(row, record) until it answers false.
Outcome each_row(Backend& b, const FileDef& file, void* record,
                 const std::function<bool(std::int64_t, const void*)>& each) {
    Query q;
    q.file = &file;
    q.limit = kCopyPage;
    for (;;) {
        int seen = 0;
        bool more = true;
        std::int64_t last = 0;
        Outcome o = b.select(q, [&](const RowReader& r) {
            ++seen;
            last = r.row_number(0);
            r.load(0, file, record);
            more = each(last, record);
            return more;
        });
        if (!o.ok() || !more || seen < kCopyPage) return o;
        q.position_row = last;
    }
}

struct RecordBuffer {
    const FileDef& file;
    void* p;
    explicit RecordBuffer(const FileDef& f) : file(f), p(f.ops.create()) {}
    ~RecordBuffer() { file.ops.destroy(p); }
    RecordBuffer(const RecordBuffer&) = delete;
    RecordBuffer& operator=(const RecordBuffer&) = delete;
};

std::string outcome_text(const Outcome& o) {
    std::string t = std::string(error_text(o.code)) + " (" + std::to_string(o.code) + ")";
    if (!o.driver_message.empty()) t += ": " + o.driver_message;
    return t;
}

// The same database under two folders, or one PostgreSQL schema named twice.
bool same_database(const std::string& a, const std::string& b, const CompanyConnection& ca,
                   const CompanyConnection& cb) {
    std::error_code ec;
    if (!ca.postgres && !cb.postgres) return std::filesystem::equivalent(a, b, ec);
    return ca.postgres && cb.postgres && ca.pg.url == cb.pg.url && ca.pg.schema == cb.pg.schema;
}

}  // namespace

std::string compare_companies(Backend& a, Backend& b, std::int64_t* rows) {
    std::int64_t compared = 0;
    for (const FileDef* f : declared_files()) {
        std::int64_t na = 0, nb = 0;
        if (Outcome o = a.count(*f, na); !o.ok()) return std::string(f->name) + ": " + outcome_text(o);
        if (Outcome o = b.count(*f, nb); !o.ok()) return std::string(f->name) + ": " + outcome_text(o);
        if (na != nb)
            return std::string(f->name) + ": " + std::to_string(na) + " rows against " + std::to_string(nb);
        // Both walked in row order, a page of the second at a time beside the first.
        RecordBuffer ra(*f);
        std::string differs;
        std::int64_t index = 0;
        std::vector<std::unique_ptr<RecordBuffer>> other;
        Query q;
        q.file = f;
        q.limit = kCopyPage;
        std::size_t at = 0;
        bool done_b = false;
        Outcome o = each_row(a, *f, ra.p, [&](std::int64_t, const void* record) {
            if (at == other.size()) {
                if (done_b) {
                    differs = "more rows than the copy";
                    return false;
                }
                other.clear();
                at = 0;
                int seen = 0;
                std::int64_t last = 0;
                const Outcome ob = b.select(q, [&](const RowReader& r) {
                    ++seen;
                    last = r.row_number(0);
                    auto buffer = std::make_unique<RecordBuffer>(*f);
                    r.load(0, *f, buffer->p);
                    other.push_back(std::move(buffer));
                    return true;
                });
                if (!ob.ok()) {
                    differs = outcome_text(ob);
                    return false;
                }
                done_b = seen < kCopyPage;
                q.position_row = last;
                if (other.empty()) {
                    differs = "more rows than the copy";
                    return false;
                }
            }
            ++index;
            if (compare_records(*f, record, other[at++]->p) != 0) {
                differs = "row " + std::to_string(index) + " differs";
                return false;
            }
            ++compared;
            return true;
        });
        if (!o.ok()) return std::string(f->name) + ": " + outcome_text(o);
        if (!differs.empty()) return std::string(f->name) + ": " + differs;
    }
    if (rows) *rows = compared;
    return {};
}

bool copy_company(const std::string& from, const std::string& to, CopyReport& report) {
    report = {};
    CompanyConnection cf, ct;
    std::error_code ec;
    for (const std::string* folder : {&from, &to})
        if (!std::filesystem::is_directory(*folder, ec)) {
            report.why = "the folder " + *folder + " does not exist";
            return false;
        }
    if (!read_connection(from, cf, report.why) || !read_connection(to, ct, report.why)) return false;
    if (same_database(from, to, cf, ct)) {
        report.why = "the two folders name the same company database";
        return false;
    }
    Outcome o;
    std::unique_ptr<Backend> source = open_backend(from, cf, o);
    if (!source) {
        report.why = "the company in " + from + " cannot be opened: " + outcome_text(o);
        return false;
    }
    std::unique_ptr<Backend> target = open_backend(to, ct, o);
    if (!target) {
        report.why = "the company in " + to + " cannot be opened: " + outcome_text(o);
        return false;
    }
    const auto fail = [&](const std::string& why) {
        report.why = why;
        if (target->in_transaction()) (void)target->rollback();
        if (source->in_transaction()) (void)source->rollback();
        return false;
    };
    for (const FileDef* f : declared_files()) {
        if (Outcome e = source->ensure_file(*f); !e.ok())
            return fail(std::string(f->name) + ": " + outcome_text(e));
        if (Outcome e = target->ensure_file(*f); !e.ok())
            return fail(std::string(f->name) + ": " + outcome_text(e));
        std::int64_t rows = 0;
        if (Outcome e = target->count(*f, rows); !e.ok())
            return fail(std::string(f->name) + ": " + outcome_text(e));
        if (rows)
            return fail("the company in " + to + " already holds data (" + std::string(f->name) +
                        "); copy into a new company");
    }
    // The source is held still (no other station writes) while it is read, and the copy is
    // written whole or not at all.
    if (Outcome e = source->begin(kCopyWaitMs); !e.ok())
        return fail("the company in " + from + " is busy: " + outcome_text(e));
    if (Outcome e = target->begin(kCopyWaitMs); !e.ok())
        return fail("the company in " + to + " is busy: " + outcome_text(e));
    for (const FileDef* f : declared_files()) {
        RecordBuffer record(*f);
        Outcome written;
        Outcome e = each_row(*source, *f, record.p, [&](std::int64_t, const void* r) {
            std::int64_t row = 0;
            written = target->insert(*f, r, row);
            return written.ok();
        });
        if (!e.ok()) return fail(std::string(f->name) + ": " + outcome_text(e));
        if (!written.ok()) return fail(std::string(f->name) + ": " + outcome_text(written));
        ++report.files;
    }
    if (Outcome e = target->commit(); !e.ok())
        return fail("the copy could not be committed: " + outcome_text(e));
    std::int64_t compared = 0;
    const std::string differs = compare_companies(*source, *target, &compared);
    (void)source->rollback();
    if (!differs.empty()) {
        // A copy that is not the company is not left to be taken for it.
        if (target->begin(kCopyWaitMs).ok()) {
            for (const FileDef* f : declared_files()) (void)target->empty(*f);
            (void)target->commit();
        }
        report.why = "the copy differs from the company: " + differs;
        return false;
    }
    report.rows = compared;
    // The company's own settings come along; the target keeps its database setting.
    for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
        const auto& path = entry.path();
        if (!entry.is_regular_file(ec) || path.extension() != ".ini" || path.filename() == kCompanyIniName)
            continue;
        std::filesystem::copy_file(path, std::filesystem::path(to) / path.filename(),
                                   std::filesystem::copy_options::skip_existing, ec);
        if (ec) {
            report.why = "the company's settings could not be copied: " + ec.message();
            return false;
        }
    }
    const IniFile in(ini_path(from)), out(ini_path(to));
    for (const std::string& section : in.sections()) {
        if (iequal(section, kDatabaseSection)) continue;
        for (const std::string& key : in.keys(section))
            if (!out.find(section, key))
                if (auto w = out.write(section, key, in.read(section, key)); !w.ok()) {
                    report.why = "the company's settings could not be copied: " + w.message;
                    return false;
                }
    }
    return true;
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
