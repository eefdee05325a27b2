#include "platform/runtime/ini_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <mutex>

#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

namespace qal {

namespace {

// One change at a time within the process, so two threads never lose each other's change.
std::mutex& write_mutex() {
    static std::mutex m;
    return m;
}

// One change at a time across processes. The INI file itself is replaced by a rename, so a lock
// on it would guard a file the next writer no longer opens: the lock lives on a file beside it.
// The holder removes that file before it lets go, so none is left behind; a writer that waited on
// a file removed meanwhile finds another inode at the name once it has the lock, and starts over
// on the file there now.
class ProcessLock {
  public:
    explicit ProcessLock(const std::string& path) : lock_path_(path + ".lock") {
        for (;;) {
            fd_ = ::open(lock_path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd_ < 0) {
                result_ = file_error_from_errno(errno, path);
                return;
            }
            int locked;
            while ((locked = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
            }
            if (locked != 0) {
                result_ = file_error_from_errno(errno, path);
                return;
            }
            struct stat held {
            }, named{};
            if (::fstat(fd_, &held) == 0 && ::stat(lock_path_.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                return;
            ::close(fd_);
        }
    }
    ~ProcessLock() {
        if (fd_ < 0) return;
        if (result_.ok()) (void)::unlink(lock_path_.c_str());  // still held: nobody else has it
        ::close(fd_);                                          // closing releases the lock
    }
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;
    const FileResult& result() const { return result_; }

  private:
    std::string lock_path_;
    int fd_ = -1;
    FileResult result_;
};

constexpr std::string_view kBlanks = " \t";

enum class Kind { Other, Section, Key };

// One line as read, with its own line ending, and what it means.
struct Line {
    std::string raw;  // the text without its ending
    std::string eol;  // "\r\n", "\n" or "" for a last line without one
    Kind kind = Kind::Other;
    std::string name;   // section name or key
    std::string value;  // key's value, trimmed and unquoted
};

Line parse_line(std::string raw, std::string eol) {
    Line l;
    l.raw = std::move(raw);
    l.eol = std::move(eol);
    const std::string t = trim(l.raw, kBlanks);
    if (t.empty() || t.front() == ';') return l;
    if (t.front() == '[') {
        const auto close = t.find(']');
        l.kind = Kind::Section;
        l.name = trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1), kBlanks);
        return l;
    }
    const auto eq = t.find('=');
    if (eq == std::string::npos) return l;
    l.kind = Kind::Key;
    l.name = trim(t.substr(0, eq), kBlanks);
    std::string v = trim(t.substr(eq + 1), kBlanks);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    l.value = v;
    return l;
}

struct Document {
    std::string bom;
    std::vector<Line> lines;
    std::string eol = "\r\n";  // for new lines: the file's own, else CR LF as the suite's files have

    // Index of the first section header with that name, or npos.
    std::size_t find_section(std::string_view section) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].kind == Kind::Section && iequal(lines[i].name, section)) return i;
        return npos;
    }
    // End (exclusive) of the section whose header is at index h.
    std::size_t section_end(std::size_t h) const {
        std::size_t i = h + 1;
        while (i < lines.size() && lines[i].kind != Kind::Section) ++i;
        return i;
    }
    std::size_t find_key(std::size_t h, std::string_view key) const {
        for (std::size_t i = h + 1, end = section_end(h); i < end; ++i)
            if (lines[i].kind == Kind::Key && iequal(lines[i].name, key)) return i;
        return npos;
    }
    void insert(std::size_t at, std::string raw) {
        // The line before the new one needs an ending of its own.
        if (at > 0 && lines[at - 1].eol.empty()) lines[at - 1].eol = eol;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), parse_line(std::move(raw), eol));
    }
    std::string text() const {
        std::string out = bom;
        for (const auto& l : lines) {
            out += l.raw;
            out += l.eol;
        }
        return out;
    }
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

// Reads the file; a missing file is an empty document.
FileResult load(const std::string& path, Document& doc) {
    const BinaryContents c = read_binary(path);
    if (!c.result.ok()) return c.result.code == FILE_NOT_FOUND ? FileResult{} : c.result;
    std::string_view text = c.bytes;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        doc.bom = text.substr(0, 3);
        text.remove_prefix(3);
    }
    bool eol_seen = false;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        std::string eol;
        if (nl != std::string_view::npos) {
            eol = "\n";
            if (!raw.empty() && raw.back() == '\r') {
                raw.remove_suffix(1);
                eol = "\r\n";
            }
            if (!eol_seen) doc.eol = eol;
            eol_seen = true;
        }
        doc.lines.push_back(parse_line(std::string(raw), std::move(eol)));
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    }
    return {};
}

// Replaced whole, keeping the file's permissions: settings hold no pay figures.
FileResult save(const std::string& path, const Document& doc) {
    return write_whole_file(path, doc.text(), FileAccess::AsBefore);
}

std::string one_line(std::string_view value) {
    std::string v(value);
    for (char& c : v)
        if (c == '\r' || c == '\n') c = ' ';
    return v;
}

// Read, edit and replace under both locks, so no writer, in this process or another, loses a
// change made between its read and its write. edit answers whether there is anything to save.
FileResult change(const std::string& path, const std::function<bool(Document&)>& edit) {
    std::lock_guard lock(write_mutex());
    ProcessLock process_lock(path);
    if (!process_lock.result().ok()) return process_lock.result();
    Document doc;
    if (FileResult r = load(path, doc); !r.ok()) return r;
    return edit(doc) ? save(path, doc) : FileResult{};
}

}  // namespace

IniFile::IniFile(std::string_view path) : path_(native_path(path)) {}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    Document doc;
    if (!load(path_, doc).ok()) return std::nullopt;
    const std::size_t h = doc.find_section(section);
    if (h == Document::npos) return std::nullopt;
    const std::size_t k = doc.find_key(h, key);
    if (k == Document::npos) return std::nullopt;
    return doc.lines[k].value;
}

std::string IniFile::read(std::string_view section, std::string_view key,
                          std::string_view default_value) const {
    auto v = find(section, key);
    return v ? std::move(*v) : std::string(default_value);
}

namespace {

// Sets one key in the document; false when it already held the value.
bool set_key(Document& doc, std::string_view section, std::string_view key, const std::string& v) {
    const std::size_t h = doc.find_section(section);
    if (h == Document::npos) {
        doc.insert(doc.lines.size(), "[" + std::string(section) + "]");
        doc.insert(doc.lines.size(), std::string(key) + "=" + v);
    } else if (const std::size_t k = doc.find_key(h, key); k != Document::npos) {
        Line& line = doc.lines[k];
        if (line.value == v) return false;
        line = parse_line(line.name + "=" + v, line.eol);
    } else {
        // After the section's last key, so trailing blank lines and comments stay before the next
        // section.
        std::size_t at = h + 1;
        for (std::size_t i = h + 1, end = doc.section_end(h); i < end; ++i)
            if (doc.lines[i].kind == Kind::Key) at = i + 1;
        doc.insert(at, std::string(key) + "=" + v);
    }
    return true;
}

// A section or key name that would not read back as itself: the line would break, end its
// section early, start another or read as a comment. The suite's INI files are read by other
// programs too, so nothing is escaped: such a name is refused.
bool ini_name_ok(std::string_view name) {
    if (name.empty() || name.front() == ';' || name.front() == '[') return false;
    return name.find_first_of("\r\n=]") == std::string_view::npos;
}

FileResult refused_name(std::string_view name) {
    FileResult r = file_error_from_errno(EINVAL);
    r.code = FILE_ACCESS_DENIED;
    r.message = "\"" + one_line(name) + "\" cannot be the name of a section or key of an INI file";
    return r;
}

}  // namespace

FileResult IniFile::write(std::string_view section, std::string_view key, std::string_view value) const {
    for (const std::string_view name : {section, key})
        if (!ini_name_ok(name)) return refused_name(name);
    const std::string v = one_line(value);
    return change(path_, [&](Document& doc) { return set_key(doc, section, key, v); });
}

FileResult IniFile::write_all(std::string_view section,
                              std::span<const std::pair<std::string, std::string>> values) const {
    if (!ini_name_ok(section)) return refused_name(section);
    for (const auto& kv : values)
        if (!ini_name_ok(kv.first)) return refused_name(kv.first);
    return change(path_, [&](Document& doc) {
        bool changed = false;
        for (const auto& [key, value] : values)
            changed = set_key(doc, section, key, one_line(value)) || changed;
        return changed;
    });
}

FileResult IniFile::remove(std::string_view section, std::string_view key) const {
    return change(path_, [&](Document& doc) {
        const std::size_t h = doc.find_section(section);
        if (h == Document::npos) return false;
        const std::size_t k = doc.find_key(h, key);
        if (k == Document::npos) return false;
        doc.lines.erase(doc.lines.begin() + static_cast<std::ptrdiff_t>(k));
        return true;
    });
}

FileResult IniFile::remove_section(std::string_view section) const {
    return change(path_, [&](Document& doc) {
        const std::size_t h = doc.find_section(section);
        if (h == Document::npos) return false;
        doc.lines.erase(doc.lines.begin() + static_cast<std::ptrdiff_t>(h),
                        doc.lines.begin() + static_cast<std::ptrdiff_t>(doc.section_end(h)));
        return true;
    });
}

std::vector<std::string> IniFile::sections() const {
    Document doc;
    std::vector<std::string> out;
    if (!load(path_, doc).ok()) return out;
    for (const auto& l : doc.lines)
        if (l.kind == Kind::Section) out.push_back(l.name);
    return out;
}

std::vector<std::pair<std::string, std::string>> IniFile::values(std::string_view section) const {
    Document doc;
    std::vector<std::pair<std::string, std::string>> out;
    if (!load(path_, doc).ok()) return out;
    const std::size_t h = doc.find_section(section);
    if (h == Document::npos) return out;
    for (std::size_t i = h + 1, end = doc.section_end(h); i < end; ++i)
        if (doc.lines[i].kind == Kind::Key) out.emplace_back(doc.lines[i].name, doc.lines[i].value);
    return out;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    Document doc;
    std::vector<std::string> out;
    if (!load(path_, doc).ok()) return out;
    const std::size_t h = doc.find_section(section);
    if (h == Document::npos) return out;
    for (std::size_t i = h + 1, end = doc.section_end(h); i < end; ++i)
        if (doc.lines[i].kind == Kind::Key) out.push_back(doc.lines[i].name);
    return out;
}

}  // namespace qal
