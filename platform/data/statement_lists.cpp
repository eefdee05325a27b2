#include "platform/data/statement_lists.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/runtime/user_files.h"

namespace qal::data {

namespace {

bool list_name(const char* name) {
    if (std::strlen(name) != 16) return false;
    for (const char* c = name; *c; ++c)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f'))) return false;
    return true;
}

}  // namespace

void remove_statement_lists() {
    const std::string state = user_state_folder();
    if (state.empty()) return;
    const std::string folder = state + "/statements";
    const int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (at < 0) return;  // the usual case: none was ever kept
    DIR* dir = ::fdopendir(at);
    if (!dir) {
        ::close(at);
        return;
    }
    while (const dirent* e = ::readdir(dir)) {
        struct stat st {};
        // Only a plain file of the user's own, never what a link points at.
        if (list_name(e->d_name) && ::fstatat(at, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            (void)::unlinkat(at, e->d_name, 0);
    }
    ::closedir(dir);
    (void)::rmdir(folder.c_str());  // refused while anything else is left there
}

}  // namespace qal::data
