#include "platform/report/page_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"

namespace qal::report {

std::string page_file_folder() {
    // One run folder for the process's life: pages hold what the report prints (names, social
    // security numbers), so they go where only this user can look, and a killed run's go with the
    // next run's first page instead of staying in the temporary folder for ever. A temporary
    // folder that is missing is not made: no page file can be had.
    static std::mutex lock;
    static std::vector<std::pair<std::string, std::unique_ptr<RunFolder>>> folders;  // by temporary folder
    const std::string base = temp_folder();
    if (!folder_exists(base)) return {};
    std::lock_guard hold(lock);
    for (const auto& [tmp, folder] : folders)
        if (tmp == base) return folder->path();
    folders.emplace_back(base, std::make_unique<RunFolder>("qalpr-pages"));
    return folders.back().second->path();
}

int open_unique_page_file(int page, std::string& name) {
    name.clear();
    const std::string dir = page_file_folder();
    if (dir.empty()) return -1;
    std::string pattern = dir + "qalpr-" + std::to_string(page) + "-XXXXXX.wmf";
    const int fd = mkostemps(pattern.data(), 4, O_CLOEXEC);
    if (fd >= 0) name = std::move(pattern);
    return fd;
}

std::string unique_page_file_name(int page) {
    std::string name;
    const int fd = open_unique_page_file(page, name);
    if (fd >= 0) close(fd);
    return name;
}

namespace {

constexpr char kSpillMark = '#';

bool write_all_at(int fd, std::span<const std::uint8_t> bytes, off_t at, int& err) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 && errno ? errno : EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

class PageSpill {
  public:
    PageSpill(int file, std::string name) : fd(file), path(std::move(name)) {}
    PageSpill(const PageSpill&) = delete;
    PageSpill& operator=(const PageSpill&) = delete;
    ~PageSpill() {
        ::close(fd);
        ::unlink(path.c_str());
    }

    struct Place {
        off_t offset = 0;
        std::size_t size = 0;
        bool named = false;  // its name not yet let go
    };

    const int fd;
    const std::string path;
    // Guarded by the spills' lock.
    std::vector<Place> pages;
    std::size_t named_pages = 0;
    off_t end = 0;
};

namespace {

// The spills that have pages named, by their file's path.
struct Spills {
    std::mutex lock;
    std::unordered_map<std::string, std::shared_ptr<PageSpill>> by_path;
};

Spills& spills() {
    static Spills* s = new Spills;  // outlives every report of the process
    return *s;
}

// The spill and page index a name stands for, under the spills' lock.
std::pair<PageSpill*, std::size_t> spilled_place(Spills& s, const std::string& name) {
    const std::size_t mark = name.rfind(kSpillMark);
    if (mark == std::string::npos || s.by_path.empty()) return {nullptr, 0};
    const auto it = s.by_path.find(name.substr(0, mark));
    if (it == s.by_path.end()) return {nullptr, 0};
    std::size_t index = 0;
    const char* p = name.c_str() + mark + 1;
    if (*p == 0 || (*p == '0' && p[1] != 0)) return {nullptr, 0};  // the names given out only
    for (; *p; ++p) {
        if (*p < '0' || *p > '9' || index > (std::size_t{1} << 40)) return {nullptr, 0};
        index = index * 10 + static_cast<std::size_t>(*p - '0');
    }
    PageSpill& spill = *it->second;
    if (index >= spill.pages.size() || !spill.pages[index].named) return {nullptr, 0};
    return {&spill, index};
}

void forget_spilled(std::span<const std::string> files) {
    Spills& s = spills();
    std::lock_guard hold(s.lock);
    for (const std::string& f : files) {
        const auto [spill, index] = spilled_place(s, f);
        if (!spill) continue;
        spill->pages[index].named = false;
        if (--spill->named_pages == 0) s.by_path.erase(spill->path);
    }
}

}  // namespace

std::shared_ptr<PageSpill> open_page_spill() {
    const std::string dir = page_file_folder();
    if (dir.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    std::string path = dir + "qalpr-pages-XXXXXX.wmfs";
    // Made its owner's alone, as every page file of the folder is.
    const int fd = mkostemps(path.data(), 5, O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_shared<PageSpill>(fd, std::move(path));
}

std::string spill_page(const std::shared_ptr<PageSpill>& spill, std::span<const std::uint8_t> bytes,
                       int& err) {
    Spills& s = spills();
    off_t at = 0;
    {
        std::lock_guard hold(s.lock);
        at = spill->end;
    }
    if (!write_all_at(spill->fd, bytes, at, err)) return {};
    std::lock_guard hold(s.lock);
    // A page that could not be written whole is written over by the next.
    spill->end = at + static_cast<off_t>(bytes.size());
    spill->pages.push_back({at, bytes.size(), true});
    if (spill->named_pages++ == 0) s.by_path.emplace(spill->path, spill);
    return spill->path + kSpillMark + std::to_string(spill->pages.size() - 1);
}

bool is_spilled_page(const std::string& name) {
    Spills& s = spills();
    std::lock_guard hold(s.lock);
    return spilled_place(s, name).first != nullptr;
}

bool patch_spilled_page(const std::string& name, std::size_t offset, std::span<const std::uint8_t> bytes,
                        int& err) {
    std::shared_ptr<PageSpill> spill;
    PageSpill::Place place;
    {
        Spills& s = spills();
        std::lock_guard hold(s.lock);
        const auto [found, index] = spilled_place(s, name);
        if (!found) {
            err = ENOENT;
            return false;
        }
        spill = s.by_path.at(found->path);
        place = found->pages[index];
    }
    if (offset > place.size || bytes.size() > place.size - offset) {
        err = EINVAL;
        return false;
    }
    return write_all_at(spill->fd, bytes, place.offset + static_cast<off_t>(offset), err);
}

std::optional<std::vector<std::uint8_t>> spilled_page(const std::string& name, std::size_t limit) {
    std::shared_ptr<PageSpill> spill;
    PageSpill::Place place;
    {
        Spills& s = spills();
        std::lock_guard hold(s.lock);
        const auto [found, index] = spilled_place(s, name);
        if (!found) return std::nullopt;
        spill = s.by_path.at(found->path);
        place = found->pages[index];
    }
    std::vector<std::uint8_t> bytes(std::min(limit, place.size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(spill->fd, bytes.data() + got, bytes.size() - got,
                                  place.offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got != bytes.size()) return std::nullopt;
    return bytes;
}

void delete_page_files(std::span<const std::string> files) {
    forget_kept_pages(files);
    forget_spilled(files);
    std::error_code ec;
    for (const std::string& f : files) std::filesystem::remove(f, ec);
}

namespace {

// Reading a page back costs a path lookup, an open and a read a page, and the PDF reads each page
// twice (its size, then its records). A few megabytes hold the pages of an ordinary report whole;
// a long run keeps its last pages only, so that what it holds stays flat whatever its length.
constexpr std::size_t kMostKeptBytes = 4u << 20;

// What a file was when its page was kept: a file written again, replaced or removed since is read.
struct FileMark {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    std::int64_t changed_ns = 0;
    bool operator==(const FileMark&) const = default;
};

std::optional<FileMark> mark_of(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileMark{st.st_dev, st.st_ino, st.st_size,
                    std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
}

struct KeptPage {
    std::vector<std::uint8_t> bytes;
    FileMark mark;
    std::uint64_t serial = 0;
};

struct KeptPages {
    std::mutex lock;
    std::unordered_map<std::string, KeptPage> pages;
    // Oldest first, by the serial each was kept under (a page kept again is a new one).
    std::deque<std::pair<std::string, std::uint64_t>> order;
    std::size_t bytes = 0;
    std::uint64_t serial = 0;

    void erase(std::unordered_map<std::string, KeptPage>::iterator it) {
        bytes -= it->second.bytes.size();
        pages.erase(it);
        if (pages.empty()) order.clear();
    }
};

KeptPages& kept() {
    static KeptPages* k = new KeptPages;  // outlives every report of the process
    return *k;
}

}  // namespace

void keep_page(const std::string& file, std::span<const std::uint8_t> bytes) {
    const std::optional<FileMark> mark = bytes.size() <= kMostKeptBytes ? mark_of(file) : std::nullopt;
    KeptPages& k = kept();
    std::lock_guard hold(k.lock);
    if (auto it = k.pages.find(file); it != k.pages.end()) k.erase(it);
    if (!mark || mark->size != static_cast<off_t>(bytes.size())) return;
    while (k.bytes + bytes.size() > kMostKeptBytes && !k.order.empty()) {
        auto [name, serial] = std::move(k.order.front());
        k.order.pop_front();
        if (auto it = k.pages.find(name); it != k.pages.end() && it->second.serial == serial) k.erase(it);
    }
    KeptPage& page = k.pages[file];
    page.bytes.assign(bytes.begin(), bytes.end());
    page.mark = *mark;
    page.serial = ++k.serial;
    k.order.emplace_back(file, page.serial);
    k.bytes += bytes.size();
    // Pages forgotten while others stay kept leave their places behind: cleared now and then.
    if (k.order.size() > 2 * k.pages.size() + 1024)
        std::erase_if(k.order, [&k](const auto& place) {
            const auto it = k.pages.find(place.first);
            return it == k.pages.end() || it->second.serial != place.second;
        });
}

void patch_kept_page(const std::string& file, std::size_t offset, std::span<const std::uint8_t> bytes) {
    KeptPages& k = kept();
    std::lock_guard hold(k.lock);
    const auto it = k.pages.find(file);
    if (it == k.pages.end()) return;
    const std::optional<FileMark> mark = mark_of(file);
    std::vector<std::uint8_t>& page = it->second.bytes;
    if (!mark || offset > page.size() || bytes.size() > page.size() - offset ||
        mark->size != static_cast<off_t>(page.size())) {
        k.erase(it);
        return;
    }
    std::copy(bytes.begin(), bytes.end(), page.begin() + static_cast<std::ptrdiff_t>(offset));
    it->second.mark = *mark;
}

std::optional<std::vector<std::uint8_t>> kept_page(const std::string& file, std::size_t limit) {
    KeptPages& k = kept();
    {
        std::lock_guard hold(k.lock);
        if (k.pages.empty()) return std::nullopt;
    }
    const std::optional<FileMark> mark = mark_of(file);
    std::lock_guard hold(k.lock);
    const auto it = k.pages.find(file);
    if (it == k.pages.end()) return std::nullopt;
    if (!mark || !(*mark == it->second.mark)) {
        k.erase(it);
        return std::nullopt;
    }
    const std::vector<std::uint8_t>& page = it->second.bytes;
    return std::vector<std::uint8_t>(
        page.begin(), page.begin() + static_cast<std::ptrdiff_t>(std::min(limit, page.size())));
}

void forget_kept_pages(std::span<const std::string> files) {
    KeptPages& k = kept();
    std::lock_guard hold(k.lock);
    for (const std::string& f : files)
        if (auto it = k.pages.find(f); it != k.pages.end()) k.erase(it);
}

std::size_t kept_page_bytes() {
    KeptPages& k = kept();
    std::lock_guard hold(k.lock);
    return k.bytes;
}

}  // namespace qal::report
