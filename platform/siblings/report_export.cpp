#include "platform/siblings/report_export.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/report/save_file_chooser.h"
#include "platform/runtime/message.h"

namespace qal {

namespace {

constexpr const char* kExportTitle = "Export Report";
constexpr const char* kExportMasks = "Text Files (Tab Delimited)|*.txt|All Files|*.*";
constexpr const char* kDefaultName = "ReportExport.txt";

}  // namespace

ReportExportResult report_export(std::span<const std::string> rows) {
    ReportExportResult result;
    auto file = report::ask_save_file({kExportTitle, kExportMasks, kDefaultName});
    if (!file || file->empty()) return result;
    result.file = *file;
    std::ofstream out(*file, std::ios::binary | std::ios::trunc);
    for (const std::string& row : rows) out << row << "\r\n";
    out.flush();
    if (!out) {
        result.error = std::string(std::strerror(errno)) + " Writing " + *file;
        message(result.error, kExportTitle, Icon::Exclamation);
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace qal
