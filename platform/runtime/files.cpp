#include "platform/runtime/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/runtime/whole_file.h"

namespace qal {

namespace fs = std::filesystem;

namespace {

std::string os_text(int err) {
    char buf[256];
    // GNU strerror_r answers a pointer that may or may not be buf.
    return strerror_r(err, buf, sizeof buf);
}

bool parent_exists(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return true;
    if (slash == 0) return true;
    struct stat st {};
    return ::stat(path.substr(0, slash).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileResult ok() {
    return {};
}

FileResult from_error_code(const std::error_code& ec, std::string_view path) {
    return file_error_from_errno(ec.value(), path);
}

// Keeps errno of the failing call while the descriptor is closed.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            const int saved = errno;
            ::close(fd_);
            errno = saved;
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and answers whether the close (which can report a failed write) worked.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

FileResult read_all(const std::string& path, std::string& out) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return file_error_from_errno(errno, path);
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return file_error_from_errno(EISDIR, path);
        out.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return file_error_from_errno(errno, path);
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    return ok();
}

}  // namespace

FileResult file_error_from_errno(int err, std::string_view path) {
    FileResult r;
    r.message = os_text(err);
    switch (err) {
        case 0:
            return {};
        case ENOENT:
            r.code =
                (path.empty() || parent_exists(native_path(path))) ? FILE_NOT_FOUND : FILE_PATH_NOT_FOUND;
            break;
        case ENOTDIR:
            r.code = FILE_PATH_NOT_FOUND;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
        case EEXIST:
        case EISDIR:
            r.code = FILE_ACCESS_DENIED;
            break;
        case EBUSY:
        case ETXTBSY:
            r.code = FILE_IN_USE;
            break;
        case EMFILE:
        case ENFILE:
            r.code = FILE_TOO_MANY_OPEN;
            break;
        default:
            r.code = FILE_SYSTEM_ERROR;
            break;
    }
    return r;
}

FileResult write_every_byte(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return file_error_from_errno(errno, path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

TextLines read_lines(std::string_view path) {
    TextLines out;
    std::string text;
    out.result = read_all(native_path(path), text);
    if (!out.result.ok()) return out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = text.size();
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        out.lines.emplace_back(text, start, stop - start);
        start = last ? end : end + 1;
    }
    return out;
}

FileResult write_lines(std::string_view path, const std::vector<std::string>& lines, LineEnding eol,
                       bool append) {
    const std::string_view end = eol == LineEnding::CrLf ? "\r\n" : "\n";
    std::string text;
    std::size_t size = 0;
    for (const auto& l : lines) size += l.size() + end.size();
    text.reserve(size);
    for (const auto& l : lines) {
        text += l;
        text += end;
    }
    return append ? append_to_file(path, text) : write_whole_file(path, text);
}

BinaryContents read_binary(std::string_view path) {
    BinaryContents out;
    out.result = read_all(native_path(path), out.bytes);
    return out;
}

FileResult append_to_file(std::string_view path, std::string_view bytes) {
    const std::string p = native_path(path);
    Descriptor fd(::open(p.c_str(),
                         O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                         S_IRUSR | S_IWUSR));
    // A link (ELOOP) or a pipe nobody reads (ENXIO) is refused as anything else not a plain file is.
    if (fd.get() < 0) return file_error_from_errno(errno == ELOOP || errno == ENXIO ? EACCES : errno, p);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return file_error_from_errno(errno, p);
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return file_error_from_errno(EACCES, p);
    if (FileResult r = write_every_byte(fd.get(), bytes, p); !r.ok()) return r;
    if (!fd.close()) return file_error_from_errno(errno, p);
    return ok();
}

FileResult write_new_file(std::string_view path, std::string_view bytes) {
    const std::string p = native_path(path);
    Descriptor fd(::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (fd.get() < 0) return file_error_from_errno(errno, p);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::unlink(p.c_str());
            return file_error_from_errno(err, p);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (!fd.close()) {
        const int err = errno;
        ::unlink(p.c_str());
        return file_error_from_errno(err, p);
    }
    return ok();
}

FileResult make_owner_only_file(std::string_view path) {
    const std::string p = native_path(path);
    Descriptor fd(
        ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (fd.get() < 0) return file_error_from_errno(errno == ELOOP ? EACCES : errno, p);
    if (::fchmod(fd.get(), S_IRUSR | S_IWUSR) != 0) return file_error_from_errno(errno, p);
    if (!fd.close()) return file_error_from_errno(errno, p);
    return ok();
}

namespace {

// A move's copy onto another file system: never through a link at the target, nor onto anything
// but a plain file; a new name stays new.
FileResult copy_across(const std::string& src, const std::string& dst, bool replace) {
    Descriptor in(open_plain_file(src, true));
    if (in.get() < 0) return file_error_from_errno(errno, src);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) return file_error_from_errno(errno, src);
    const int flags =
        O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (replace ? 0 : O_EXCL);
    Descriptor out(::open(dst.c_str(), flags, st.st_mode & 07777));
    if (out.get() < 0) return file_error_from_errno(errno == ELOOP ? EACCES : errno, dst);
    struct stat there {};
    if (::fstat(out.get(), &there) != 0 || !S_ISREG(there.st_mode)) return file_error_from_errno(EACCES, dst);
    if (::ftruncate(out.get(), 0) != 0 || ::fchmod(out.get(), st.st_mode & 07777) != 0)
        return file_error_from_errno(errno, dst);
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(in.get(), buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return file_error_from_errno(errno, src);
        }
        if (FileResult r =
                write_every_byte(out.get(), std::string_view(buf, static_cast<std::size_t>(n)), dst);
            !r.ok())
            return r;
    }
    if (::fsync(out.get()) != 0 || !out.close()) return file_error_from_errno(errno, dst);
    return ok();
}

FileResult move_file(std::string_view from, std::string_view to, bool replace) {
    const std::string src = native_path(from);
    const std::string dst = native_path(to);
    struct stat st {};
    if (::lstat(src.c_str(), &st) != 0) return file_error_from_errno(errno, src);
    if (!replace) {
        // A second name fails when anything is at the target: nothing can slip in between a look
        // and the move. Folders and file systems without such names take the look.
        if (::link(src.c_str(), dst.c_str()) == 0) {
            (void)::unlink(src.c_str());
            return ok();
        }
        if (errno == EEXIST || ::lstat(dst.c_str(), &st) == 0) return file_error_from_errno(EEXIST, dst);
    }
    if (::rename(src.c_str(), dst.c_str()) == 0) return ok();
    if (errno != EXDEV) return file_error_from_errno(errno, dst);
    // Another file system: copy, then remove the original.
    if (FileResult r = copy_across(src, dst, replace); !r.ok()) return r;
    if (::unlink(src.c_str()) != 0) {
        const int err = errno;
        ::unlink(dst.c_str());
        return file_error_from_errno(err, src);
    }
    return ok();
}

}  // namespace

FileResult rename_new(std::string_view from, std::string_view to) {
    return move_file(from, to, false);
}

FileResult replace_file(std::string_view from, std::string_view to) {
    return move_file(from, to, true);
}

FileResult remove_file(std::string_view path) {
    const std::string p = native_path(path);
    if (::unlink(p.c_str()) != 0) return file_error_from_errno(errno, p);
    return ok();
}

bool file_exists(std::string_view path) {
    struct stat st {};
    return ::stat(native_path(path).c_str(), &st) == 0;
}

bool folder_exists(std::string_view path) {
    struct stat st {};
    return ::stat(native_path(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::uint64_t> file_size(std::string_view path) {
    struct stat st {};
    if (::stat(native_path(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

std::optional<FileStamp> file_modified(std::string_view path) {
    struct stat st {};
    if (::stat(native_path(path).c_str(), &st) != 0) return std::nullopt;
    std::tm tm{};
    const std::time_t t = st.st_mtim.tv_sec;
    if (!localtime_r(&t, &tm)) return std::nullopt;
    FileStamp s;
    s.date = make_date(tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    s.time = make_time(tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(st.st_mtim.tv_nsec / 10'000'000));
    return s;
}

FileResult make_folder(std::string_view path) {
    const std::string p = native_path(path);
    std::error_code ec;
    fs::create_directories(p, ec);
    if (ec) return from_error_code(ec, p);
    return ok();
}

std::string temp_folder() {
    const char* env = std::getenv("TMPDIR");
    std::string folder = (env && *env) ? env : "/tmp";
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string unique_temp_file(std::string_view prefix, std::string_view extension, std::string_view folder) {
    std::string pattern =
        join_path(folder.empty() ? temp_folder() : std::string(folder), native_path(prefix));
    pattern += "XXXXXX";
    pattern += extension;
    const int fd = ::mkostemps(pattern.data(), static_cast<int>(extension.size()), O_CLOEXEC);
    if (fd < 0) return {};
    ::close(fd);
    return pattern;
}

namespace {
bool own_private_folder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == S_IRWXU;
}
}  // namespace

std::string private_folder(std::string_view name, std::string_view base) {
    std::string parent = base.empty() ? temp_folder() : native_path(base);
    if (!parent.empty() && parent.back() != '/') parent += '/';
    const std::string stem = parent + native_path(name) + "-" + std::to_string(::geteuid());
    if (::mkdir(stem.c_str(), S_IRWXU) != 0 && errno == ENOENT) {
        (void)make_folder(parent);
        (void)::mkdir(stem.c_str(), S_IRWXU);
    }
    if (own_private_folder(stem)) return stem;
    // Someone else's, or open to others: never used. One fresh folder per process and name.
    static std::mutex lock;
    static std::vector<std::pair<std::string, std::string>> fresh;
    std::lock_guard<std::mutex> hold(lock);
    for (const auto& [key, folder] : fresh)
        if (key == stem && own_private_folder(folder)) return folder;
    std::string pattern = stem + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) return {};
    fresh.emplace_back(stem, pattern);
    return pattern;
}

std::string current_folder() {
    std::error_code ec;
    const fs::path p = fs::current_path(ec);
    return ec ? std::string() : p.string();
}

std::string absolute_path(std::string_view path) {
    std::error_code ec;
    const fs::path whole = fs::absolute(native_path(path), ec);
    if (ec) return {};
    // weakly: a folder the caller is about to make resolves as far as it exists
    std::string p = fs::weakly_canonical(whole, ec).lexically_normal().string();
    if (ec) return {};
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

FileResult set_current_folder(std::string_view path) {
    const std::string p = native_path(path);
    if (::chdir(p.c_str()) != 0) return file_error_from_errno(errno, p);
    return ok();
}

std::string native_path(std::string_view path) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

PathParts split_path(std::string_view path) {
    const std::string p = native_path(path);
    PathParts parts;
    const auto slash = p.find_last_of('/');
    std::string file = p;
    if (slash != std::string::npos) {
        parts.folder = p.substr(0, slash + 1);
        file = p.substr(slash + 1);
    }
    const auto dot = file.find_last_of('.');
    if (dot == std::string::npos || dot == 0) {
        parts.name = file;
    } else {
        parts.name = file.substr(0, dot);
        parts.extension = file.substr(dot);
    }
    return parts;
}

std::string shipped_path(std::string_view name) {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&shipped_path), &info) == 0 || !info.dli_fname) return {};
    std::error_code ec;
    const fs::path image = fs::weakly_canonical(info.dli_fname, ec);
    if (ec) return {};
    // Only the two places the build puts them: a folder anyone could make further up (a
    // share/qalpr above an install missing a file) is never looked in, as code is run from there.
    const fs::path build = fs::weakly_canonical(QAL_BUILD_ROOT, ec);
    if (!ec && !build.empty()) {
        const fs::path inside = image.lexically_relative(build);
        if (!inside.empty() && *inside.begin() != "..")
            return (build / QAL_SHIPPED_DIR / name).lexically_normal().string();
    }
    return (image.parent_path() / QAL_SHIPPED_FROM_MODULE / name).lexically_normal().string();
}

std::string join_path(std::string_view folder, std::string_view name) {
    std::string f = native_path(folder);
    const std::string n = native_path(name);
    if (f.empty()) return n;
    if (!n.empty() && n.front() == '/') return n;
    if (f.back() != '/') f += '/';
    return f + n;
}

}  // namespace qal
