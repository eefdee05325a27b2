#include "platform/siblings/report_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/report/save_file_chooser.h"
#include "platform/runtime/csv_field.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/whole_file.h"

namespace qal {

namespace {

constexpr const char* kExportTitle = "Export Report";
constexpr const char* kExportMasks = "Text Files (Tab Delimited)|*.txt|All Files|*.*";
constexpr const char* kDefaultName = "ReportExport.txt";

std::string_view line(const std::string& row) {
    return row;
}
std::string_view line(const ExportRow& row) {
    return row.Line;
}

// The export is opened in a spreadsheet: a cell that would run as a formula (a name such as
// "=HYPERLINK(...)") is guarded as the comma-separated files guard theirs.
std::string guarded(std::string_view row) {
    std::string out;
    for (std::size_t from = 0;;) {
        const std::size_t tab = row.find('\t', from);
        out += spreadsheet_text(row.substr(from, tab == std::string_view::npos ? tab : tab - from));
        if (tab == std::string_view::npos) return out;
        out += '\t';
        from = tab + 1;
    }
}

// The rows written whole by the one writer: owner-only, or with the mode the file had (a new one:
// what any file the user makes gets), given once it is complete.
template <class Rows>
FileResult write_whole(const std::string& file, const Rows& rows, bool owner_only) {
    WholeFile out(file, owner_only ? FileAccess::OwnerOnly : FileAccess::AsBefore);
    if (FileResult r = out.open(); !r.ok()) return r;
    for (const auto& row : rows) {
        if (FileResult r = out.write(guarded(line(row))); !r.ok()) return r;
        if (FileResult r = out.write("\r\n"); !r.ok()) return r;
    }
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
