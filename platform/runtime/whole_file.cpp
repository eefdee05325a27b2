#include "platform/runtime/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/runtime/message.h"

namespace qal {

namespace {

constexpr std::string_view kWorkMark = ".part-";

std::atomic<int> named_only{0};

std::string random_part() {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 gen{std::random_device{}()};
    std::string s;
    for (int i = 0; i < 10; ++i) s += kChars[gen() % (sizeof kChars - 1)];
    return s;
}

struct Split {
    std::string folder;  // "." when the target has none
    std::string name;
};

Split split(const std::string& target) {
    const auto slash = target.find_last_of('/');
    if (slash == std::string::npos) return {".", target};
    return {slash == 0 ? "/" : target.substr(0, slash), target.substr(slash + 1)};
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes path when it is this user's plain file (or folder, with all of it) and no run holds its
// lock: the run that made it is gone.
bool remove_if_unheld(const std::string& path, bool folder) {
    const int fd =
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    bool removed = false;
    struct stat held {
    }, now{};
    if (::fstat(fd, &held) == 0 && held.st_uid == ::geteuid() &&
        (folder ? S_ISDIR(held.st_mode) : S_ISREG(held.st_mode)) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &now) == 0 && same_file(held, now)) {
        std::error_code ec;
        if (folder)
            removed = std::filesystem::remove_all(path, ec) > 0 && !ec;
        else
            removed = ::unlink(path.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

// mark, when given, must follow the prefix somewhere in the name.
int remove_unheld(const std::string& folder, std::string_view prefix, bool folders,
                  std::string_view mark = {}) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view n = e->d_name;
        if (n.size() > prefix.size() && n.substr(0, prefix.size()) == prefix &&
            (mark.empty() || n.find(mark, prefix.size()) != std::string_view::npos))
            names.emplace_back(n);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& n : names)
        if (remove_if_unheld(folder + "/" + n, folders)) ++removed;
    return removed;
}

// Opens a new owner-only name in folder (prefix + unique part), locked; the descriptor or -1.
int make_locked(const std::string& folder, const std::string& prefix, std::string& path, int& err) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder + "/" + prefix + random_part();
        const int fd =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            err = errno;
            return -1;
        }
        // A stale-file sweep by another run may take the name between open and lock: then start
        // again under another name.
        struct stat mine {
        }, there{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &mine) == 0 &&
            ::lstat(path.c_str(), &there) == 0 && same_file(mine, there)) {
            (void)::fchmod(fd, S_IRUSR | S_IWUSR);
            return fd;
        }
        ::close(fd);
    }
    err = EEXIST;
    return -1;
}

// The mode a file the user makes gets: 0666 less the umask, read without changing it.
mode_t new_file_mode() {
    mode_t mask = 022;
    const auto status = read_binary("/proc/self/status");
    const auto at = status.bytes.find("\nUmask:");
    if (at != std::string::npos)
        mask = static_cast<mode_t>(std::strtoul(status.bytes.c_str() + at + 8, nullptr, 8));
    return 0666 & ~mask;
}

}  // namespace

NamedWorkFilesOnly::NamedWorkFilesOnly() {
    ++named_only;
}

NamedWorkFilesOnly::~NamedWorkFilesOnly() {
    --named_only;
}

WholeFile::WholeFile(std::string_view target, FileAccess access, FileSync sync, WorkFile work)
    : target_(native_path(target)), access_(access), sync_(sync), kind_(work) {}

WholeFile::~WholeFile() {
    discard();
}

FileResult WholeFile::open() {
    discard();
    failed_ = {};
    if (target_.empty() || target_.back() == '/') return file_error_from_errno(EISDIR, target_);
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return file_error_from_errno(EISDIR, target_);
    const Split s = split(target_);
    const std::string prefix = s.name + std::string(kWorkMark);
    (void)remove_unheld(s.folder, prefix, false);
    if (kind_ == WorkFile::Unnamed && named_only.load() == 0) {
        fd_ = ::open(s.folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // One that could not be named when it is put in place (no /proc to name it by) is dropped
        // for a named one now, before anything is written.
        struct stat named {};
        if (fd_ >= 0 && ::stat(("/proc/self/fd/" + std::to_string(fd_)).c_str(), &named) != 0) {
            ::close(fd_);
            fd_ = -1;
            errno = EOPNOTSUPP;
        }
        if (fd_ >= 0) {
            // Locked from the start, so that once named no sweep takes it.
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && ::fchmod(fd_, S_IRUSR | S_IWUSR) == 0) return {};
            const int err = errno;
            ::close(fd_);
            fd_ = -1;
            return file_error_from_errno(err, target_);
        }
        // A file system without unnamed files takes a named one.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return file_error_from_errno(errno, target_);
    }
    int err = 0;
    fd_ = make_locked(s.folder, prefix, work_, err);
    if (fd_ < 0) {
        work_.clear();
        return file_error_from_errno(err, target_);
    }
    return {};
}

FileResult WholeFile::write(std::string_view bytes) {
    if (FileResult r = flush(); !r.ok()) return r;
    failed_ = write_every_byte(fd_, bytes, work_.empty() ? target_ : work_);
    return failed_;
}

FileResult WholeFile::append(std::string_view bytes) {
    constexpr std::size_t kPiece = 256 * 1024;
    if (fd_ < 0) return failed_.ok() ? file_error_from_errno(EBADF, target_) : failed_;
    if (!failed_.ok()) return failed_;
    if (gathered_.capacity() < kPiece) gathered_.reserve(kPiece);
    gathered_.append(bytes);
    return gathered_.size() >= kPiece ? flush() : FileResult{};
}

FileResult WholeFile::flush() {
    if (fd_ < 0) return failed_.ok() ? file_error_from_errno(EBADF, target_) : failed_;
    if (!failed_.ok() || gathered_.empty()) return failed_;
    failed_ = write_every_byte(fd_, gathered_, work_.empty() ? target_ : work_);
    gathered_.clear();
    return failed_;
}

FileResult WholeFile::commit() {
    return put(true);
}

FileResult WholeFile::commit_new() {
    return put(false);
}

FileResult WholeFile::put(bool replace) {
    if (fd_ < 0) return failed_.ok() ? file_error_from_errno(EBADF, target_) : failed_;
    FileResult r = flush();
    if (r.ok() && access_ == FileAccess::AsBefore) {
        struct stat before {};
        const mode_t mode = ::lstat(target_.c_str(), &before) == 0 && S_ISREG(before.st_mode)
                                ? before.st_mode & 07777
                                : new_file_mode();
        if (::fchmod(fd_, mode) != 0) r = file_error_from_errno(errno, work_.empty() ? target_ : work_);
    }
    const bool to_disk = sync_ == FileSync::ToDisk;
    if (r.ok() && to_disk && ::fsync(fd_) != 0)
        r = file_error_from_errno(errno, work_.empty() ? target_ : work_);
    if (r.ok() && work_.empty()) r = name_work_file();
    if (r.ok()) r = replace ? replace_file(work_, target_) : rename_new(work_, target_);
    if (!r.ok()) {
        discard();
        return r;
    }
    // The rename itself on disk too.
    const int dir = to_disk ? ::open(split(target_).folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    ::close(fd_);
    fd_ = -1;
    work_.clear();
    return {};
}

FileResult WholeFile::name_work_file() {
    const Split s = split(target_);
    const std::string prefix = s.folder + "/" + s.name + std::string(kWorkMark);
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix + random_part();
        if (::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ||
            ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            work_ = std::move(name);
            return {};
        }
        if (errno != EEXIST) return file_error_from_errno(errno, target_);
    }
    return file_error_from_errno(EEXIST, target_);
}

void WholeFile::discard() {
    gathered_.clear();
    gathered_.shrink_to_fit();
    if (fd_ < 0) return;
    struct stat mine {
    }, there{};
    if (!work_.empty() && ::fstat(fd_, &mine) == 0 && ::lstat(work_.c_str(), &there) == 0 &&
        same_file(mine, there))
        (void)::unlink(work_.c_str());
    ::close(fd_);
    fd_ = -1;
    work_.clear();
}

FileResult write_whole_file(std::string_view target, std::string_view bytes, FileAccess access) {
    WholeFile f(target, access);
    if (FileResult r = f.open(); !r.ok()) return r;
    if (FileResult r = f.write(bytes); !r.ok()) return r;
    return f.commit();
}

int open_plain_file(const std::string& path, bool no_link) {
    const int fd =
        ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (no_link ? O_NOFOLLOW : 0));
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = err;
        return -1;
    }
    // Reads of a plain file never wait: the flag goes only so that nothing else reads it as set.
    (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

FileResult copy_whole_file(std::string_view source, std::string_view target, FileAccess access) {
    const std::string from = native_path(source);
    const int in = open_plain_file(from);
    if (in < 0) return file_error_from_errno(errno, from);
    WholeFile out(target, access);
    FileResult r = out.open();
    char buf[65536];
    while (r.ok()) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            r = file_error_from_errno(errno, from);
            break;
        }
        r = out.write(std::string_view(buf, static_cast<std::size_t>(n)));
    }
    ::close(in);
    if (!r.ok()) return r;
    return out.commit();
}

FolderTrust folder_trust(std::string_view folder) {
    struct stat st {};
    if (::stat(native_path(folder).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return FolderTrust::Missing;
    if (st.st_uid != ::geteuid()) return FolderTrust::NotOwn;
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return FolderTrust::WritableByOthers;
    return FolderTrust::Own;
}

int remove_stale_work_files(std::string_view target) {
    const Split s = split(native_path(target));
    return remove_unheld(s.folder, s.name + std::string(kWorkMark), false);
}

int remove_stale_work_files_of(std::string_view folder, std::string_view prefix) {
    std::string f = native_path(folder);
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    return remove_unheld(f.empty() ? std::string(".") : f, native_path(prefix), false, kWorkMark);
}

bool may_replace(const std::string& target, std::string_view what, const std::string& title) {
    struct stat st {};
    if (::lstat(native_path(target).c_str(), &st) != 0) return true;
    if (!S_ISREG(st.st_mode)) {
        message(target + " is not a plain file: " + std::string(what) + " is not written there.", title,
                Icon::Exclamation);
        return false;
    }
    // One another user put there is not the clerk's to replace.
    if (st.st_uid != ::geteuid()) {
        message(target + " is another user's file: " + std::string(what) + " is not written there.", title,
                Icon::Exclamation);
        return false;
    }
    return message("The file " + target + " already exists.||Replace it?", title, Icon::Question, "&Yes|&No",
                   2) == 1;
}

FileResult make_owner_only_folder(std::string_view path) {
    std::string p = native_path(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (FileResult r = make_folder(p); !r.ok()) return r;
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return file_error_from_errno(errno, p);
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return file_error_from_errno(EACCES, p);
    if ((st.st_mode & 07777) != S_IRWXU && ::chmod(p.c_str(), S_IRWXU) != 0)
        return file_error_from_errno(errno, p);
    return {};
}

RunFolder::RunFolder(std::string_view name) {
    std::string base = private_folder("payroll-work");
    if (base.empty()) return;
    if (base.back() == '/') base.pop_back();
    const std::string prefix = native_path(name) + "-";
    (void)remove_unheld(base, prefix, true);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string pattern = base + "/" + prefix + "XXXXXX";
        if (!::mkdtemp(pattern.data())) return;
        const int fd = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat mine {
        }, there{};
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &mine) == 0 &&
            ::lstat(pattern.c_str(), &there) == 0 && same_file(mine, there)) {
            fd_ = fd;
            path_ = pattern + "/";
            return;
        }
        if (fd >= 0) ::close(fd);
    }
}

RunFolder::~RunFolder() {
    if (!path_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace qal
