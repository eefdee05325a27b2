#include "platform/report/page_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>
#include <vector>

#include "platform/runtime/files.h"

namespace qal::report {

namespace {

// More spares than one long run's pages are not worth their folder entries.
constexpr std::size_t kMostSpares = 20000;

struct PageFolder {
    std::string parent;  // the temporary folder it was made in, ending in "/"
    std::string path;    // without a trailing "/"
    std::vector<std::string> spares;
};

class PagePool {
  public:
    // Run at exit, not as a destructor: reports of other static objects may still delete their
    // pages afterwards, and then simply remove them.
    void clean_up() {
        std::lock_guard lock(mutex_);
        // A forked child leaves its parent's folders alone.
        if (owner_ != ::getpid()) return;
        for (PageFolder& f : folders_) {
            for (const std::string& s : f.spares) ::unlink(s.c_str());
            ::rmdir(f.path.c_str());  // stays only while someone still holds page files there
        }
        folders_.clear();
    }

    std::string create(std::string_view name, int& err) {
        std::lock_guard lock(mutex_);
        for (int attempt = 0; attempt < 2; ++attempt) {
            PageFolder* f = folder_for(temp_folder(), err);
            if (!f) return "";
            std::string path = f->path + "/" + std::string(name);
            err = take(*f, path);
            if (err == 0) return path;
            // The folder went away (a test's temporary folder removed whole): make it anew once.
            if (err != ENOENT || folder_exists(f->path)) return "";
            forget(*f);
        }
        return "";
    }

    std::string folder() {
        std::lock_guard lock(mutex_);
        int err = 0;
        PageFolder* f = folder_for(temp_folder(), err);
        if (f && !folder_exists(f->path)) {
            forget(*f);
            f = folder_for(temp_folder(), err);
        }
        return f ? f->path : std::string();
    }

    void remove(const std::string& file) {
        std::lock_guard lock(mutex_);
        const std::string parent = std::filesystem::path(file).parent_path().string();
        for (PageFolder& f : folders_) {
            if (f.path != parent) continue;
            if (f.spares.size() < kMostSpares && ::truncate(file.c_str(), 0) == 0) {
                const std::string spare = f.path + "/.spare-" + std::to_string(++spare_count_);
                if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, spare.c_str(), RENAME_NOREPLACE) == 0) {
                    f.spares.push_back(spare);
                    return;
                }
            }
            ::unlink(file.c_str());
            return;
        }
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }

  private:
    // A spare taken over under the name, else a new file; 0 or the error number.
    static int take(PageFolder& f, const std::string& path) {
        while (!f.spares.empty()) {
            if (::renameat2(AT_FDCWD, f.spares.back().c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) ==
                0) {
                f.spares.pop_back();
                return 0;
            }
            if (errno == EEXIST) return EEXIST;
            f.spares.pop_back();  // gone from under us: try the next, or a new file
        }
        const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) return errno;
        ::close(fd);
        return 0;
    }

    PageFolder* folder_for(const std::string& parent, int& err) {
        if (owner_ != ::getpid()) {
            // In a forked child the parent's folders and spares are the parent's.
            folders_.clear();
            owner_ = ::getpid();
        }
        for (PageFolder& f : folders_)
            if (f.parent == parent) return &f;
        std::string pattern = parent + "qalpr-pages-XXXXXX";
        if (!::mkdtemp(pattern.data())) {  // owner-only
            err = errno;
            return nullptr;
        }
        folders_.push_back({parent, pattern, {}});
        return &folders_.back();
    }

    void forget(PageFolder& gone) {
        std::erase_if(folders_, [&](const PageFolder& f) { return &f == &gone; });
    }

    std::mutex mutex_;
    pid_t owner_ = ::getpid();
    std::vector<PageFolder> folders_;
    unsigned long spare_count_ = 0;
};

PagePool& pool() {
    static PagePool* const p = [] {
        auto* made = new PagePool;
        std::atexit([] { pool().clean_up(); });
        return made;
    }();
    return *p;
}

std::string random_letters(int count) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 gen{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
    std::string s;
    for (int i = 0; i < count; ++i) s += kLetters[pick(gen)];
    return s;
}

}  // namespace

std::string create_page_file(std::string_view name, int& err) {
    err = 0;
    return pool().create(name, err);
}

std::string page_file_folder() {
    return pool().folder();
}

std::string unique_page_file_name(int page) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        int err = 0;
        std::string path =
            create_page_file("qalpr-" + std::to_string(page) + "-" + random_letters(6) + ".wmf", err);
        if (!path.empty() || err != EEXIST) return path;
    }
    return "";
}

void delete_page_files(std::span<const std::string> files) {
    for (const std::string& f : files) pool().remove(f);
}

}  // namespace qal::report
