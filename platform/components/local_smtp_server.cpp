#include "platform/components/local_smtp_server.h"
#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace qal::components {

namespace fs = std::filesystem;

namespace {

// Runs argv to its end; its exit status, -1 when it could not start.
int run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string LocalSmtpServer::python() {
    static const std::string found = [] {
        for (const char* p : {"/usr/bin/python3", "/usr/local/bin/python3"}) {
            if (::access(p, X_OK) != 0) continue;
            if (run({p, "-c", "import aiosmtpd"}) == 0) return std::string(p);
        }
        return std::string();
    }();
    return found;
}

std::string LocalSmtpServer::script() {
    const std::string shipped = shipped_path("local_smtp_server.py");
    std::error_code ec;
    return fs::is_regular_file(shipped, ec) ? shipped : std::string();
}

bool LocalSmtpServer::make_certificates(const std::string& folder, std::string* error) {
    const std::string py = python(), sc = script();
    if (py.empty() || sc.empty()) {
        if (error)
            *error =
                py.empty() ? "python3 with aiosmtpd is not installed" : "local_smtp_server.py is missing";
        return false;
    }
    if (run({py, sc, "--make-certs", folder}) != 0) {
        if (error) *error = "the test certificates could not be made";
        return false;
    }
    return true;
}

std::optional<LocalSmtpServer> LocalSmtpServer::start(const LocalSmtpOptions& o, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<LocalSmtpServer> {
        if (error) *error = why;
        return std::nullopt;
    };
    const std::string py = python(), sc = script();
    if (py.empty()) return fail("python3 with aiosmtpd is not installed");
    if (sc.empty()) return fail("local_smtp_server.py is missing");
    std::vector<std::string> argv = {py, sc, "--dir", o.folder};
    if (!o.tls.empty()) argv.insert(argv.end(), {"--tls", o.tls, "--cert", o.cert_file, "--key", o.key_file});
    if (!o.auth.empty()) argv.insert(argv.end(), {"--auth", o.auth});
    if (!o.drop.empty()) argv.insert(argv.end(), {"--drop", o.drop});

    int in_pipe[2], out_pipe[2];
    if (pipe2(in_pipe, O_CLOEXEC) != 0) return fail("no pipe");
    if (pipe2(out_pipe, O_CLOEXEC) != 0) {
        close(in_pipe[0]);
        close(in_pipe[1]);
        return fail("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    // its complaints (a client refusing its certificate ...) go to a log beside the messages; the
    // captures carry pay vouchers and W-2s, so the folder and the log are the user's alone
    (void)make_owner_only_folder(o.folder);
    const std::string log = (fs::path(o.folder) / "server.log").string();
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW,
                                     0600);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in_pipe[0]);
    close(out_pipe[1]);
    if (rc != 0) {
        close(in_pipe[1]);
        close(out_pipe[0]);
        return fail("python3 could not be started");
    }
    LocalSmtpServer server;
    server.pid_ = pid;
    server.stdin_fd_ = in_pipe[1];
    server.folder_ = o.folder;
    // "PORT n" within 20 seconds
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd p{out_pipe[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char buf[128];
        const ssize_t n = read(out_pipe[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<std::size_t>(n));
    }
    close(out_pipe[0]);
    if (line.rfind("PORT ", 0) != 0) return fail("the local SMTP server did not start");
    server.port_ = static_cast<unsigned>(std::strtoul(line.c_str() + 5, nullptr, 10));
    return server;
}

LocalSmtpServer::LocalSmtpServer(LocalSmtpServer&& other) noexcept
    : pid_(other.pid_), stdin_fd_(other.stdin_fd_), port_(other.port_), folder_(std::move(other.folder_)) {
    other.pid_ = -1;
    other.stdin_fd_ = -1;
}

LocalSmtpServer::~LocalSmtpServer() {
    if (stdin_fd_ >= 0) close(stdin_fd_);  // the server stops when its input closes
    if (pid_ > 0) {
        int status = 0;
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
}

std::vector<std::string> LocalSmtpServer::messages() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder_, ec))
        if (e.path().extension() == ".txt") out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

bool LocalSmtpServer::wait_for(std::size_t count, int milliseconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (messages().size() < count) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::string ReceivedMail::get(const std::string& key) const {
    const auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

std::string ReceivedMail::attachment_name() const {
    const auto a = get("attachment");
    return a.substr(0, a.find('\t'));
}

std::string ReceivedMail::attachment_path() const {
    const auto a = get("attachment");
    return a.substr(a.find('\t') + 1);
}

ReceivedMail ReceivedMail::read(const std::string& path) {
    ReceivedMail r;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line == "body") {
            std::ostringstream rest;
            rest << in.rdbuf();
            r.body = rest.str();
            break;
        }
        const auto tab = line.find('\t');
        r.fields.emplace(line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1));
    }
    return r;
}

}  // namespace qal::components
