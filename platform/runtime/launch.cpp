#include "platform/runtime/launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/runtime/files.h"

extern char** environ;

namespace qal {

namespace {

std::mutex launcher_mutex;
Launcher& default_launcher() {
    static Launcher l;
    return l;
}
thread_local Launcher thread_launcher;  // empty: use the default

LaunchResult failure(int code, int err) {
    LaunchResult r;
    r.code = code;
    r.message = file_error_from_errno(err).message;
    return r;
}

int code_for_spawn_error(int err, const std::string& program) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return program.find('/') != std::string::npos && !folder_exists(split_path(program).folder)
                       ? LAUNCH_PATH_NOT_FOUND
                       : LAUNCH_FILE_NOT_FOUND;
        case ENOEXEC:
            return LAUNCH_BAD_FORMAT;
        case ENOMEM:
        case EAGAIN:
            return LAUNCH_OUT_OF_MEMORY;
        default:
            return LAUNCH_ACCESS_DENIED;
    }
}

int wait_for(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

LaunchResult spawn(const std::vector<std::string>& argv, const std::string& folder, bool wait) {
    if (argv.empty() || argv[0].empty()) return failure(LAUNCH_FILE_NOT_FOUND, ENOENT);
    if (!folder.empty() && !folder_exists(folder)) return failure(LAUNCH_PATH_NOT_FOUND, ENOENT);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string dir = native_path(folder);
    if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) return failure(code_for_spawn_error(err, argv[0]), err);

    LaunchResult r;
    if (wait) {
        r.exit_status = wait_for(pid);
    } else {
        // Nobody waits for it: reap it when it ends so it leaves no zombie.
        std::thread([pid] { wait_for(pid); }).detach();
    }
    return r;
}

bool is_url(const std::string& s) {
    return s.find("://") != std::string::npos || s.rfind("mailto:", 0) == 0;
}

}  // namespace

LaunchResult system_launch(const LaunchRequest& request) {
    if (request.kind == LaunchRequest::Kind::StartProgram) {
        std::vector<std::string> argv = request.argv;
        if (!argv.empty()) argv[0] = native_path(argv[0]);
        return spawn(argv, request.folder, request.wait);
    }
    if (request.argv.empty()) return failure(LAUNCH_FILE_NOT_FOUND, ENOENT);
    std::string document = request.argv[0];
    if (!is_url(document)) {
        document = native_path(document);
        if (!file_exists(document)) {
            const FileResult missing = file_error_from_errno(ENOENT, document);
            return failure(
                missing.code == FILE_PATH_NOT_FOUND ? LAUNCH_PATH_NOT_FOUND : LAUNCH_FILE_NOT_FOUND, ENOENT);
        }
    }
    // The opener takes no "--" (it refuses any argument starting with "-"): a name that would read
    // as one of its options is given as a path of the folder instead.
    if (document.starts_with('-')) {
        if (is_url(document)) return failure(LAUNCH_FILE_NOT_FOUND, ENOENT);
        document = "./" + document;
    }
    LaunchResult r = spawn({"xdg-open", document}, request.folder, request.wait);
    if (r.code == LAUNCH_FILE_NOT_FOUND) r.code = LAUNCH_NO_ASSOCIATION;  // no opener installed
    return r;
}

LaunchResult launch(const LaunchRequest& request) {
    if (thread_launcher) return thread_launcher(request);
    Launcher l;
    {
        std::lock_guard lock(launcher_mutex);
        l = default_launcher();
    }
    return l ? l(request) : system_launch(request);
}

LaunchResult open_document(const std::string& document, bool wait) {
    LaunchRequest r;
    r.kind = LaunchRequest::Kind::OpenDocument;
    r.argv = {document};
    r.wait = wait;
    return launch(r);
}

LaunchResult start_program(const std::vector<std::string>& argv, bool wait, const std::string& folder) {
    LaunchRequest r;
    r.kind = LaunchRequest::Kind::StartProgram;
    r.argv = argv;
    r.folder = folder;
    r.wait = wait;
    return launch(r);
}

Launcher set_default_launcher(Launcher launcher) {
    std::lock_guard lock(launcher_mutex);
    return std::exchange(default_launcher(), std::move(launcher));
}

LauncherScope::LauncherScope(Launcher launcher)
    : previous_(std::exchange(thread_launcher, std::move(launcher))) {}

LauncherScope::~LauncherScope() {
    thread_launcher = std::move(previous_);
}

int run_and_capture(const std::vector<std::string>& args, std::string& output, bool with_errors) {
    if (args.empty()) return -1;
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (with_errors)
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return -1;
    }
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) output.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace qal
