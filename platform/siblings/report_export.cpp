#include "platform/siblings/report_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/report/save_file_chooser.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"

namespace qal {

namespace {

constexpr const char* kExportTitle = "Export Report";
constexpr const char* kExportMasks = "Text Files (Tab Delimited)|*.txt|All Files|*.*";
constexpr const char* kDefaultName = "ReportExport.txt";

// The mode the export takes: 0600 when owner-only, else an existing file's own, else the
// default for a new file (0666 less the umask, read without changing it for good).
mode_t export_mode(const std::string& file, bool owner_only) {
    if (owner_only) return S_IRUSR | S_IWUSR;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The rows into a new file beside `file`, renamed over it once all of them are on disk; an
// errno and nothing changed when any step fails.
int write_whole(const std::string& file, std::span<const std::string> rows, bool owner_only) {
    const std::filesystem::path target(file);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int err = ::fchmod(fd, export_mode(file, owner_only)) == 0 ? 0 : errno;
    for (std::size_t i = 0; !err && i < rows.size(); ++i) {
        const std::string line = rows[i] + "\r\n";
        std::string_view left = line;
        while (!left.empty()) {
            const ssize_t n = ::write(fd, left.data(), left.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                err = errno;
                break;
            }
            left.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(temp.c_str(), file.c_str()) != 0) err = errno;
    if (err) ::unlink(temp.c_str());
    return err;
}

}  // namespace

ReportExportResult report_export(std::span<const std::string> rows, const ReportExportOptions& options) {
    ReportExportResult result;
    auto file = report::ask_save_file({kExportTitle, kExportMasks, kDefaultName});
    if (!file || file->empty()) return result;
    result.file = *file;
    if (const int err = write_whole(native_path(*file), rows, options.owner_only)) {
        result.error = std::string(std::strerror(err)) + " Writing " + *file;
        message(result.error, kExportTitle, Icon::Exclamation);
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace qal
