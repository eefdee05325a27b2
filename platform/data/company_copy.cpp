// A company copied into another company folder, either backend to either: every row of every
// declared file, then compared row by row, and the folder's own files (stored check PDFs,
// attachments, designed layouts, settings). Stored paths that point inside the old folder are
// made to point at the same file inside the new one.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/stored_path.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

namespace qal::data {

namespace {

namespace fs = std::filesystem;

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
    if (!ca.postgres && !cb.postgres) return fs::equivalent(a, b, ec);
    return ca.postgres && cb.postgres && ca.pg.url == cb.pg.url && ca.pg.schema == cb.pg.schema;
}

std::string without_trailing_slash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Where the old folder's paths go: a stored text naming the old folder, or a file or folder
// inside it, names the same inside the new one. The old folder is known by its absolute
// spellings; a path stored relative to where the company was opened from counts only when it
// names something that is inside the old folder.
class FolderMove {
  public:
    FolderMove(const std::string& from, const std::string& to) {
        std::error_code ec;
        from_ = fs::absolute(from, ec).lexically_normal();
        for (const fs::path& p : {from_, fs::weakly_canonical(from_, ec)}) add_absolute(p.string());
        const fs::path given = fs::path(from).lexically_normal();
        if (given.is_relative() && given != ".") relative_ = without_trailing_slash(given.string());
        to_ = without_trailing_slash(fs::absolute(to, ec).lexically_normal().string());
    }

    // The stored text as it reads in the new folder; nullopt when it names nothing inside the old.
    std::optional<std::string> moved(std::string_view value) const {
        for (const std::string& s : absolute_)
            if (value == s || (value.starts_with(s) && value[s.size()] == '/'))
                return to_ + std::string(value.substr(s.size()));
        if (!relative_.empty() && value.size() > relative_.size() + 1 && value.starts_with(relative_) &&
            value[relative_.size()] == '/') {
            std::error_code ec;
            const std::string_view rest = value.substr(relative_.size());
            if (fs::exists(from_ / std::string(rest.substr(1)), ec)) return to_ + std::string(rest);
        }
        return std::nullopt;
    }

    // Rewrites the record's text fields that name something in the old folder; false, with why,
    // when the new path does not fit its field.
    bool move_record(const FileDef& file, void* record, std::string& why) const {
        const FieldDef* continued = nullptr;
        if (!move_continued_path(file, record, continued, why)) return false;
        for (const FieldDef& f : file.fields) {
            if (f.type != FieldType::Text || &f == continued) continue;
            for (int e = 0; e < f.dim; ++e) {
                Cell c;
                f.codec->to_cell(f.element(record, e), f, c);
                const auto now = moved(c.text);
                if (!now) continue;
                if (!path_unfit(*now, f.size).empty()) {
                    why = std::string(file.name) + ": the path " + std::string(c.text) + " would read " +
                          *now + " in the new folder, longer than its field " + std::string(f.name) +
                          " holds (" + std::to_string(f.size) +
                          " characters); copy into a folder with a shorter path";
                    return false;
                }
                f.codec->from_cell(f.element(record, e), f, Cell::of_text(*now));
            }
        }
        return true;
    }

    const fs::path& from() const { return from_; }

  private:
    // A path longer than one field that a file keeps in two, the first one filled to its width
    // and the rest in the second (an import definition's file name). Rewritten as one path and
    // split again; `second` is the field it took, when it did.
    bool move_continued_path(const FileDef& file, void* record, const FieldDef*& second,
                             std::string& why) const {
        // Only the kind of row named keeps one path in two: other rows keep two paths there.
        static constexpr struct {
            std::string_view file, kind_field, kind, first, second;
        } kContinued[] = {{"PRLimits", "Report", "Timesheet Import", "W2Filename", "Filename"},
                          {"PRLimits", "Report", "Time Off Import", "W2Filename", "Filename"}};
        for (const auto& k : kContinued) {
            if (file.name != k.file) continue;
            const FieldDef* kind = nullptr;
            const FieldDef* a = nullptr;
            const FieldDef* b = nullptr;
            for (const FieldDef& f : file.fields) {
                if (f.name == k.kind_field) kind = &f;
                if (f.name == k.first) a = &f;
                if (f.name == k.second) b = &f;
            }
            if (!kind || !a || !b) continue;
            Cell ck, ca, cb;
            kind->codec->to_cell(kind->element(record, 0), *kind, ck);
            a->codec->to_cell(a->element(record, 0), *a, ca);
            b->codec->to_cell(b->element(record, 0), *b, cb);
            if (ck.text != k.kind || cb.text.empty()) continue;  // not one path in two
            // The cut may fall on a space, which the first field's text no longer shows.
            std::string joined(ca.text);
            joined.resize(std::max<std::size_t>(joined.size(), a->size), ' ');
            joined += cb.text;
            const auto now = moved(joined);
            if (!now) continue;
            if (!path_unfit(*now, a->size + b->size).empty()) {
                why = std::string(file.name) + ": the path " + joined + " would read " + *now +
                      " in the new folder, longer than its fields " + std::string(k.first) + " and " +
                      std::string(k.second) + " hold (" + std::to_string(a->size + b->size) +
                      " characters); copy into a folder with a shorter path";
                return false;
            }
            const std::string head = now->substr(0, a->size);
            const std::string rest = now->size() > a->size ? now->substr(a->size) : std::string();
            a->codec->from_cell(a->element(record, 0), *a, Cell::of_text(head));
            b->codec->from_cell(b->element(record, 0), *b, Cell::of_text(rest));
            second = b;
        }
        return true;
    }

    void add_absolute(std::string s) {
        s = without_trailing_slash(std::move(s));
        if (s.empty() || s == "/") return;
        for (const std::string& a : absolute_)
            if (a == s) return;
        absolute_.push_back(std::move(s));
    }

    fs::path from_;
    std::vector<std::string> absolute_;
    std::string relative_;
    std::string to_;
};

bool database_file(const fs::path& name) {
    const std::string db = kDatabaseFileName;
    const std::string n = name.string();
    // The lock holder's sentence (and a killed writer's work file of it) names a run of the old
    // company, not of the copy.
    return n == db || n == db + "-wal" || n == db + "-shm" || n == db + "-journal" ||
           n.starts_with(db + ".holder");
}

// The folder's files that travel with the company, relative to it: everything but the database
// (copied row by row), the top folder's settings and their lock files (merged), and the secrets' key folder a
// company made before kept there (a copy of the folder never carries a key).
bool company_files(const fs::path& from, const fs::path& to, bool replacing, std::vector<fs::path>& files,
                   std::vector<fs::path>& folders, std::string& why) {
    std::error_code ec;
    fs::recursive_directory_iterator it(from, ec), end;
    if (ec) {
        why = "the folder " + from.string() + " cannot be read: " + ec.message();
        return false;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) {
            why = "the folder " + from.string() + " cannot be read: " + ec.message();
            return false;
        }
        const fs::path rel = it->path().lexically_relative(from);
        if (it.depth() == 0) {
            if ((it->is_directory(ec) && rel == "Keys") || database_file(rel)) {
                if (it->is_directory(ec)) it.disable_recursion_pending();
                continue;
            }
            const std::string name = rel.string();
            if (it->is_regular_file(ec) && (name.ends_with(".ini") || name.ends_with(".ini.lock"))) continue;
        }
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            folders.push_back(rel);  // an empty one comes along too
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        if (!replacing && fs::exists(fs::symlink_status(to / rel, ec))) {
            why = "the folder " + to.string() + " already holds " + rel.string() +
                  "; copy into a new company folder";
            return false;
        }
        files.push_back(rel);
    }
    return true;
}

// Files and folders made in the new folder, removed again when the copy does not stand.
struct MadeFiles {
    std::vector<fs::path> files, folders;
    bool kept = false;
    ~MadeFiles() {
        if (kept) return;
        std::error_code ec;
        for (const fs::path& f : files) fs::remove(f, ec);
        for (auto it = folders.rbegin(); it != folders.rend(); ++it) fs::remove(*it, ec);  // only if empty
    }
};

// Each file written whole by the one writer, never through a link planted at its name.
bool copy_whole(const fs::path& source, const fs::path& target, MadeFiles& made, std::string& why) {
    std::error_code ec;
    for (fs::path folder = target.parent_path(); !fs::exists(folder, ec); folder = folder.parent_path()) {
        made.folders.insert(made.folders.begin(), folder);
        if (folder == folder.parent_path()) break;
    }
    fs::create_directories(target.parent_path(), ec);
    const FileResult put =
        ec ? FileResult{FILE_SYSTEM_ERROR, ec.message()} : copy_whole_file(source.string(), target.string());
    if (!put.ok()) {
        why = "the file " + source.string() + " could not be copied: " + put.message;
        return false;
    }
    made.files.push_back(target);
    return true;
}

// Where a company in a folder keeps its attachment contents (the attachment store's folder).
constexpr const char* kAttachmentsFolder = "Attachments";

// A kept file's name (Backend::write_body) is its path inside a company folder: a company in a
// folder holds it as that file. A name that would lead out of the folder is none of its files.
bool folder_name(const std::string& name) {
    const fs::path p(name);
    if (name.empty() || p.is_absolute()) return false;
    for (const fs::path& part : p)
        if (part == ".." || part == ".") return false;
    return true;
}

// The files a server company keeps on its server come along: into the target's own table, or,
// for a company in a folder, as the files of its folder under the same names.
bool copy_bodies(Backend& source, Backend& target, bool into_table, const fs::path& folder, MadeFiles& made,
                 std::string& why) {
    std::vector<std::string> names;
    if (Outcome o = source.body_names("", names); !o.ok()) {
        why = "the company's kept files cannot be listed: " + outcome_text(o);
        return false;
    }
    for (const std::string& name : names) {
        std::string bytes;
        bool found = false;
        if (Outcome o = source.read_body(name, bytes, found); !o.ok() || !found) {
            why = "the company's kept file " + name + " cannot be read" +
                  (o.ok() ? "" : ": " + outcome_text(o));
            return false;
        }
        // A kept file that is no file of a folder (the server's sealing key) stays in the copy's
        // own table, so what the server sealed still opens in the copy.
        if (into_table || !folder_name(name)) {
            if (Outcome o = target.write_body(name, bytes); !o.ok()) {
                why = "the company's kept file " + name + " could not be copied: " + outcome_text(o);
                return false;
            }
            continue;
        }
        const fs::path to = folder / name;
        std::error_code ec;
        for (fs::path f = to.parent_path(); !fs::exists(f, ec); f = f.parent_path()) {
            made.folders.insert(made.folders.begin(), f);
            if (f == f.parent_path()) break;
        }
        fs::create_directories(to.parent_path(), ec);
        const FileResult put =
            ec ? FileResult{FILE_SYSTEM_ERROR, ec.message()} : write_whole_file(to.string(), bytes);
        if (!put.ok()) {
            why = "the company's kept file " + name + " could not be written to " + to.string() + ": " +
                  put.message;
            return false;
        }
        made.files.push_back(to);
    }
    return true;
}

// The kept files of the copy, each compared with the company's; "" when equal. The copy's table
// holds also_kept more, taken from the company's folder.
std::string compare_bodies(Backend& source, Backend& target, bool in_table, const fs::path& folder,
                           std::size_t also_kept) {
    std::vector<std::string> names, copied;
    if (Outcome o = source.body_names("", names); !o.ok()) return "kept files: " + outcome_text(o);
    if (in_table) {
        if (Outcome o = target.body_names("", copied); !o.ok()) return "kept files: " + outcome_text(o);
        if (copied.size() != names.size() + also_kept) return "kept files: the copy holds other files";
    }
    for (const std::string& name : names) {
        std::string a, b;
        bool found = false;
        if (Outcome o = source.read_body(name, a, found); !o.ok() || !found)
            return "kept file " + name + " unreadable";
        if (in_table || !folder_name(name)) {
            if (Outcome o = target.read_body(name, b, found); !o.ok() || !found)
                return "kept file " + name + " missing";
        } else {
            const auto r = read_binary((folder / name).string());
            if (!r.result.ok()) return "kept file " + name + " missing";
            b = r.bytes;
        }
        if (a != b) return "kept file " + name + " differs";
    }
    return {};
}

// The mark of a copy not finished yet: written before anything of the copy, gone when it stands.
// A copy that fails takes it away with what it made; a killed one leaves it.
class UnfinishedMark {
  public:
    UnfinishedMark(const fs::path& folder, const fs::path& source)
        : path_(folder / kUnfinishedCopyName), source_(source.string()) {}
    ~UnfinishedMark() {
        if (written_ && !keep_) (void)remove_file(path_.string());
    }
    UnfinishedMark(const UnfinishedMark&) = delete;
    UnfinishedMark& operator=(const UnfinishedMark&) = delete;

    bool write(std::string& why) {
        if (const FileResult w = write_whole_file(path_.string(), source_ + "\n"); !w.ok()) {
            why = "the folder " + path_.parent_path().string() + " cannot be written: " + w.message;
            return false;
        }
        written_ = true;
        return true;
    }
    // The copy stands (or an earlier copy's mark stays for the folder it still marks).
    void keep() { keep_ = true; }
    FileResult finish() {
        keep_ = true;
        return remove_file(path_.string());
    }

  private:
    fs::path path_;
    std::string source_;
    bool written_ = false, keep_ = false;
};

// The values of an INI file that name something in the old folder, made to name the new.
bool move_ini_paths(const IniFile& ini, const FolderMove& move, std::string& why) {
    for (const std::string& section : ini.sections())
        for (const std::string& key : ini.keys(section))
            if (const auto now = move.moved(ini.read(section, key)))
                if (auto w = ini.write(section, key, *now); !w.ok()) {
                    why = "the company's settings could not be copied: " + w.message;
                    return false;
                }
    return true;
}

std::string compare_rows(Backend& a, Backend& b, std::int64_t* rows, const FolderMove* move,
                         const CopyProgress& progress = {}) {
    std::int64_t compared = 0;
    const auto files = declared_files();
    std::size_t done = 0;
    for (const FileDef* f : files) {
        std::int64_t na = 0, nb = 0;
        if (Outcome o = a.count(*f, na); !o.ok()) return std::string(f->name) + ": " + outcome_text(o);
        if (Outcome o = b.count(*f, nb); !o.ok()) return std::string(f->name) + ": " + outcome_text(o);
        if (na != nb)
            return std::string(f->name) + ": " + std::to_string(na) + " rows against " + std::to_string(nb);
        // Both walked in row order, a page of the second at a time beside the first.
        RecordBuffer ra(*f), expected(*f);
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
            const void* want = record;
            if (move) {
                f->ops.copy(expected.p, record);
                std::string why;
                if (!move->move_record(*f, expected.p, why)) {
                    differs = why;
                    return false;
                }
                want = expected.p;
            }
            if (compare_records(*f, want, other[at++]->p) != 0) {
                differs = "row " + std::to_string(index) + " differs";
                return false;
            }
            ++compared;
            return true;
        });
        if (!o.ok()) return std::string(f->name) + ": " + outcome_text(o);
        if (!differs.empty()) return std::string(f->name) + ": " + differs;
        if (progress) progress({true, f->name, ++done, files.size(), na});
    }
    if (rows) *rows = compared;
    return {};
}

}  // namespace

std::string compare_companies(Backend& a, Backend& b, std::int64_t* rows) {
    return compare_rows(a, b, rows, nullptr);
}

bool copy_company(const std::string& from, const std::string& to, CopyReport& report,
                  const CopyProgress& progress) {
    report = {};
    CompanyConnection cf, ct;
    std::error_code ec;
    for (const std::string* folder : {&from, &to})
        if (!fs::is_directory(*folder, ec)) {
            report.why = "the folder " + *folder + " does not exist";
            return false;
        }
    switch (folder_trust(to)) {
        case FolderTrust::NotOwn:
            report.why = "the folder " + to + " is not yours: copy into a folder of your own";
            return false;
        case FolderTrust::WritableByOthers:
            report.why = "the folder " + to + " is writable by others: copy into a folder of your own";
            return false;
        default:
            break;
    }
    if (unfinished_copy_of(from)) {
        report.why = unfinished_copy_text(from);
        return false;
    }
    if (!read_connection(from, cf, report.why) || !read_connection(to, ct, report.why)) return false;
    if (same_database(from, to, cf, ct)) {
        report.why = "the two folders name the same company database";
        return false;
    }
    const FolderMove move(from, to);
    const fs::path source_folder = fs::weakly_canonical(from, ec),
                   target_folder = fs::weakly_canonical(to, ec);
    if (const fs::path rel = target_folder.lexically_relative(source_folder);
        !rel.empty() && *rel.begin() != "..") {
        report.why = "the folder " + to + " is inside the company's folder " + from;
        return false;
    }
    // A copy of this company stopped midway is replaced; one of another company is not touched.
    const auto earlier = unfinished_copy_of(target_folder.string());
    if (earlier && fs::path(*earlier) != source_folder) {
        report.why = unfinished_copy_text(to);
        return false;
    }
    const bool replacing = earlier.has_value();
    std::vector<fs::path> files, folders;
    if (!company_files(source_folder, target_folder, replacing, files, folders, report.why)) return false;
    UnfinishedMark mark(target_folder, source_folder);
    if (replacing)
        mark.keep();
    else if (!mark.write(report.why))
        return false;

    Outcome o;
    std::unique_ptr<Backend> source = open_company_backend(from, o);
    if (!source) {
        report.why = "the company in " + from + " cannot be opened: " + outcome_text(o);
        return false;
    }
    std::unique_ptr<Backend> target = open_company_backend(to, o);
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
    // Rows of a company made before one of its keys was unique break that key: the sign-in mends
    // them once, a copy does not change the company it reads.
    const auto unmended = [&](const FileDef& f, const Outcome& e) {
        return fail(
            "the company in " + from + " holds " + std::string(f.name) +
            " rows that the key they now need does not allow (" + outcome_text(e) +
            "); open the company once first (qalpr call or qalpr gui), which mends them, then copy it");
    };
    for (const FileDef* f : declared_files()) {
        if (Outcome e = source->ensure_file(*f); !e.ok()) {
            if (e.code == kDuplicateKey) return unmended(*f, e);
            return fail(std::string(f->name) + ": " + outcome_text(e));
        }
        if (Outcome e = target->ensure_file(*f); !e.ok())
            return fail(std::string(f->name) + ": " + outcome_text(e));
        std::int64_t rows = 0;
        if (Outcome e = target->count(*f, rows); !e.ok())
            return fail(std::string(f->name) + ": " + outcome_text(e));
        if (rows && !replacing)
            return fail("the company in " + to + " already holds data (" + std::string(f->name) +
                        "); copy into a new company");
    }
    if (Outcome e = target->ensure_bodies(); !e.ok()) return fail("kept files: " + outcome_text(e));
    std::vector<std::string> target_bodies;
    if (Outcome e = target->body_names("", target_bodies); !e.ok())
        return fail("kept files: " + outcome_text(e));
    if (!target_bodies.empty() && !replacing)
        return fail("the company in " + to + " already holds data (kept files); copy into a new company");
    if (replacing) {  // what the stopped copy had committed goes
        if (Outcome e = target->begin(kCopyWaitMs); !e.ok())
            return fail("the company in " + to + " is busy: " + outcome_text(e));
        for (const FileDef* f : declared_files())
            if (Outcome e = target->empty(*f); !e.ok())
                return fail(std::string(f->name) + ": " + outcome_text(e));
        for (const std::string& name : target_bodies)
            if (Outcome e = target->erase_body(name); !e.ok()) return fail(name + ": " + outcome_text(e));
        if (Outcome e = target->commit(); !e.ok())
            return fail("the earlier copy could not be removed: " + outcome_text(e));
    }

    // The folder's files first, each written whole; they go again if the rows do not stand.
    MadeFiles made;
    for (const fs::path& rel : folders) {  // parents before their folders
        if (fs::exists(target_folder / rel, ec)) continue;
        if (!fs::create_directory(target_folder / rel, ec))
            return fail("the folder " + (target_folder / rel).string() +
                        " could not be made: " + ec.message());
        made.folders.push_back(target_folder / rel);
    }
    // A company moving onto a server takes its folder's attachment contents into the server's
    // table (below, with the rows), where every station reads them.
    std::vector<fs::path> onto_server;
    for (const fs::path& rel : files) {
        if (ct.postgres && !cf.postgres && *rel.begin() == kAttachmentsFolder) {
            onto_server.push_back(rel);
            continue;
        }
        if (std::string why; !copy_whole(source_folder / rel, target_folder / rel, made, why))
            return fail(why);
    }
    for (const auto& entry : fs::directory_iterator(source_folder, ec)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file(ec) || path.extension() != ".ini" || path.filename() == kCompanyIniName)
            continue;
        const fs::path there = target_folder / path.filename();
        if (fs::exists(fs::symlink_status(there, ec))) continue;  // the new company's own settings stay
        std::string why;
        if (!copy_whole(path, there, made, why) || !move_ini_paths(IniFile(there.string()), move, why))
            return fail("the company's settings could not be copied: " + why);
    }
    if (ec) return fail("the folder " + from + " cannot be read: " + ec.message());

    // The source is held still (no other station writes) while it is read, and the copy is
    // written whole or not at all.
    if (Outcome e = source->begin(kCopyWaitMs); !e.ok())
        return fail("the company in " + from + " is busy: " + outcome_text(e));
    if (Outcome e = target->begin(kCopyWaitMs); !e.ok())
        return fail("the company in " + to + " is busy: " + outcome_text(e));
    for (const FileDef* f : declared_files()) {
        RecordBuffer record(*f), copy(*f);
        Outcome written;
        std::string why;
        std::int64_t rows = 0;
        Outcome e = each_row(*source, *f, record.p, [&](std::int64_t, const void* r) {
            f->ops.copy(copy.p, r);
            if (!move.move_record(*f, copy.p, why)) return false;
            std::int64_t row = 0;
            written = target->insert(*f, copy.p, row);
            rows += written.ok();
            return written.ok();
        });
        if (!e.ok()) return fail(std::string(f->name) + ": " + outcome_text(e));
        if (!why.empty()) return fail(why);
        if (written.code == kDuplicateKey) return unmended(*f, written);
        if (!written.ok()) return fail(std::string(f->name) + ": " + outcome_text(written));
        ++report.files;
        if (progress) progress({false, f->name, report.files, declared_files().size(), rows});
    }
    if (std::string why; !copy_bodies(*source, *target, ct.postgres, target_folder, made, why))
        return fail(why);
    for (const fs::path& rel : onto_server) {
        const auto r = read_binary((source_folder / rel).string());
        Outcome e = r.result.ok() ? target->write_body(rel.generic_string(), r.bytes) : Outcome{};
        if (!r.result.ok() || !e.ok())
            return fail("the file " + (source_folder / rel).string() +
                        " could not be copied: " + (r.result.ok() ? outcome_text(e) : r.result.message));
    }
    if (Outcome e = target->commit(); !e.ok())
        return fail("the copy could not be committed: " + outcome_text(e));
    std::int64_t compared = 0;
    std::string differs = compare_rows(*source, *target, &compared, &move, progress);
    if (differs.empty())
        differs = compare_bodies(*source, *target, ct.postgres, target_folder, onto_server.size());
    for (const fs::path& rel : onto_server) {
        if (!differs.empty()) break;
        std::string bytes;
        bool found = false;
        const auto r = read_binary((source_folder / rel).string());
        if (!target->read_body(rel.generic_string(), bytes, found).ok() || !found || !r.result.ok() ||
            bytes != r.bytes)
            differs = "the file " + rel.generic_string() + " differs";
    }
    (void)source->rollback();
    if (!differs.empty()) {
        // A copy that is not the company is not left to be taken for it.
        if (target->begin(kCopyWaitMs).ok()) {
            for (const FileDef* f : declared_files()) (void)target->empty(*f);
            std::vector<std::string> names;
            if (target->body_names("", names).ok())
                for (const std::string& name : names) (void)target->erase_body(name);
            (void)target->commit();
        }
        report.why = "the copy differs from the company: " + differs;
        return false;
    }
    made.kept = true;
    report.rows = compared;
    report.folder_files = files.size();
    // The company's own settings come along; the target keeps its database setting.
    const IniFile in((source_folder / kCompanyIniName).string()),
        out((target_folder / kCompanyIniName).string());
    for (const std::string& section : in.sections()) {
        if (iequal(section, kDatabaseSection)) continue;
        for (const std::string& key : in.keys(section)) {
            if (out.find(section, key)) continue;
            const std::string value = in.read(section, key);
            if (auto w = out.write(section, key, move.moved(value).value_or(value)); !w.ok()) {
                report.why = "the company's settings could not be copied: " + w.message;
                return false;
            }
        }
    }
    if (const FileResult done = mark.finish(); !done.ok()) {
        report.why =
            "the copy's mark " + std::string(kUnfinishedCopyName) + " could not be removed: " + done.message;
        return false;
    }
    return true;
}

std::optional<std::string> unfinished_copy_of(const std::string& folder) {
    const int fd = open_plain_file(join_path(folder, kUnfinishedCopyName), true);
    if (fd < 0) {
        // Something there that is not the mark (a link, a folder) marks the folder all the same.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        return std::string();
    }
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    std::string from = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    while (!from.empty() && (from.back() == '\n' || from.back() == '\r')) from.pop_back();
    return from;
}

std::string unfinished_copy_text(const std::string& folder) {
    return "the folder " + folder + " holds an unfinished copy: remove the folder or copy again";
}

}  // namespace qal::data
