// Linked into every test program: each run keeps its window places, remembered sorts and logs in
// folders of its own, never in the user's, so test programs run side by side (or beside the user's
// own desktop) cannot see each other's settings. A test that means to name them sets its own.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

struct OwnUserFolders {
    std::string root;
    OwnUserFolders() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/qalpr-test-user.XXXXXX";
        if (!::mkdtemp(pattern.data())) return;  // left to the user's folders: the tests still run
        root = pattern;
        ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
    }
    ~OwnUserFolders() {
        if (root.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

const OwnUserFolders own_user_folders;

}  // namespace
