#include "testing/spawn_self.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

extern char** environ;

namespace qal::testing {

pid_t spawn_self(const SpawnedCase& c) {
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args = {exe, "--gtest_filter=" + c.gtest_filter};
    // The child runs its one case whatever shard the parent runs in; a variable given replaces
    // the parent's of that name.
    const auto dropped = [&](std::string_view entry) {
        const std::string_view name = entry.substr(0, entry.find('='));
        if (name.starts_with("GTEST_SHARD") || name == "GTEST_TOTAL_SHARDS") return true;
        for (const std::string& v : c.variables)
            if (std::string_view(v).substr(0, v.find('=')) == name) return true;
        return false;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!dropped(*e)) env.emplace_back(*e);
    env.insert(env.end(), c.variables.begin(), c.variables.end());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (c.quiet) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

int wait_for(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace qal::testing
