#include "platform/data/statement_lists.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/runtime/user_files.h"

namespace qal::data {

namespace {

bool list_name(const char* name) {
    if (std::strlen(name) != 16) return false;
    for (const char* c = name; *c; ++c)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f'))) return false;
    return true;
}

// Only a plain file of the user's own, never what a link points at.
bool own_list(int at, const char* name) {
    struct stat st {};
    return list_name(name) && ::fstatat(at, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == ::geteuid();
}

bool dot_entry(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// The lists in folder go, then the folder once it is empty; anything else stays.
void remove_lists_in(const std::string& folder) {
    const int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (at < 0) return;
    DIR* dir = ::fdopendir(at);
    if (!dir) {
        ::close(at);
        return;
    }
    while (const dirent* e = ::readdir(dir))
        if (own_list(at, e->d_name)) (void)::unlinkat(at, e->d_name, 0);
    ::closedir(dir);
    (void)::rmdir(folder.c_str());  // refused while anything else is left there
}

// Whether the folder holds lists and nothing else.
bool lists_alone(const std::string& folder) {
    const int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (at < 0) return false;
    DIR* dir = ::fdopendir(at);
    if (!dir) {
        ::close(at);
        return false;
    }
    bool alone = true;
    while (const dirent* e = ::readdir(dir))
        if (!dot_entry(e->d_name) && !own_list(at, e->d_name)) alone = false;
    ::closedir(dir);
    return alone;
}

// Removing files can take the disk a while (tens of milliseconds for some dozens of them): a
// folder of lists alone is moved out of the way at once and emptied behind the sign-in, one folder
// after another. The process waits for the last at its end.
class Remover {
  public:
    ~Remover() {
        std::thread worker;
        {
            const std::lock_guard<std::mutex> held(mutex_);
            worker = std::move(thread_);
        }
        if (worker.joinable()) worker.join();
    }
    void add(const std::string& folder) {
        const std::lock_guard<std::mutex> held(mutex_);
        if (!queued_.insert(folder).second) return;
        waiting_.push_back(folder);
        if (running_) return;
        if (thread_.joinable()) thread_.join();  // done: it found nothing more waiting
        running_ = true;
        thread_ = std::thread([this] { work(); });
    }

  private:
    void work() {
        for (;;) {
            std::string folder;
            {
                const std::lock_guard<std::mutex> held(mutex_);
                if (waiting_.empty()) {
                    running_ = false;
                    return;
                }
                folder = waiting_.front();
                waiting_.pop_front();
            }
            remove_lists_in(folder);
            const std::lock_guard<std::mutex> held(mutex_);
            queued_.erase(folder);
        }
    }
    std::mutex mutex_;
    std::deque<std::string> waiting_;
    std::set<std::string> queued_;
    bool running_ = false;
    std::thread thread_;
};

Remover& remover() {
    static Remover r;
    return r;
}

constexpr const char* kAside = "statements.gone.";

}  // namespace

void remove_statement_lists() {
    const std::string state = user_state_folder();
    if (state.empty()) return;
    // Folders moved aside by a session stopped before it emptied them go too.
    if (DIR* dir = ::opendir(state.c_str())) {
        while (const dirent* e = ::readdir(dir))
            if (std::strncmp(e->d_name, kAside, std::strlen(kAside)) == 0)
                remover().add(state + "/" + e->d_name);
        ::closedir(dir);
    }
    const std::string folder = state + "/statements";
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;  // the usual case: none was kept
    static std::atomic<unsigned> moved{0};
    const std::string aside =
        state + "/" + kAside + std::to_string(::getpid()) + "." + std::to_string(++moved);
    if (lists_alone(folder) && ::rename(folder.c_str(), aside.c_str()) == 0) {
        remover().add(aside);
        return;
    }
    remove_lists_in(folder);
}

}  // namespace qal::data
