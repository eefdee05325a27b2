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
#include "platform/runtime/whole_file.h"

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

std::string_view line(const std::string& row) {
    return row;
}
std::string_view line(const ExportRow& row) {
    return row.Line;
}

// The rows written whole by the one writer; the file is widened to its mode once it is complete.
template <class Rows>
FileResult write_whole(const std::string& file, const Rows& rows, bool owner_only) {
    WholeFile out(file);
    if (FileResult r = out.open(); !r.ok()) return r;
    for (const auto& row : rows) {
        if (FileResult r = out.write(line(row)); !r.ok()) return r;
        if (FileResult r = out.write("\r\n"); !r.ok()) return r;
    }
    if (!owner_only && ::fchmod(out.descriptor(), export_mode(file, false)) != 0)
        return file_error_from_errno(errno, file);
    return out.commit();
}

template <class Rows>
ReportExportResult export_rows(const Rows& rows, const ReportExportOptions& options) {
    ReportExportResult result;
    auto file = report::ask_save_file({kExportTitle, kExportMasks, kDefaultName});
    if (!file || file->empty()) return result;
    result.file = *file;
    if (const FileResult r = write_whole(native_path(*file), rows, options.owner_only); !r.ok()) {
        result.error = r.message + " Writing " + *file;
        message(result.error, kExportTitle, Icon::Exclamation);
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace

ReportExportResult report_export(std::span<const std::string> rows, const ReportExportOptions& options) {
    return export_rows(rows, options);
}

ReportExportResult report_export(const SpilledQueue<ExportRow>& rows, const ReportExportOptions& options) {
    return export_rows(rows, options);
}

}  // namespace qal
