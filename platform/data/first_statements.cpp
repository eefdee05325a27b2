#include "platform/data/first_statements.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>

#include "platform/runtime/user_files.h"
#include "platform/runtime/whole_file.h"

namespace qal::data {

std::string first_statements_path(std::uint64_t connection_key) {
    const std::string state = user_state_folder();
    if (state.empty()) return {};
    char name[32];
    std::snprintf(name, sizeof name, "%016" PRIx64, connection_key);
    return state + "/statements/" + name;
}

bool keepable_statement(const std::string& text) {
    return (text.starts_with("SELECT ") || text.starts_with("WITH ")) &&
           text.size() <= kFirstStatementBytes &&
           text.find_first_of(std::string_view("\n\r\0", 3)) == std::string::npos;
}

std::vector<std::string> read_first_statements(const std::string& path) {
    std::vector<std::string> texts;
    if (path.empty()) return texts;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return texts;
    struct stat st {};
    const bool own = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                     (st.st_mode & 077) == 0 &&
                     st.st_size <= static_cast<off_t>((kFirstStatementBytes + 1) * kFirstStatementsKept);
    std::string bytes;
    if (own) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
    }
    ::close(fd);
    for (std::size_t at = 0; at < bytes.size() && texts.size() < kFirstStatementsKept;) {
        const std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) break;  // a last line cut short is not a statement
        std::string text = bytes.substr(at, end - at);
        if (keepable_statement(text)) texts.push_back(std::move(text));
        at = end + 1;
    }
    return texts;
}

bool write_first_statements(const std::string& path, const std::vector<std::string>& texts) {
    if (path.empty()) return false;
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!make_owner_only_folder(folder).ok()) return false;
    std::string bytes;
    std::size_t kept = 0;
    for (const std::string& text : texts)
        if (keepable_statement(text) && kept++ < kFirstStatementsKept) bytes += text + '\n';
    // Not synced: losing the list after a crash costs the next sign-in nothing but the wait.
    WholeFile file(path, FileAccess::OwnerOnly, FileSync::WorkCopy);
    return file.open().ok() && file.write(bytes).ok() && file.commit().ok();
}

}  // namespace qal::data
