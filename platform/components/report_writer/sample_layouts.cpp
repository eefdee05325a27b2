#include "platform/components/report_writer/sample_layouts.h"

#include "platform/components/report_writer/runtime_report.h"
#include "platform/runtime/files.h"
#include "platform/runtime/stored_path.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

namespace qal::rw {

namespace {

bool plain_file_name(std::string_view file) {
    return !file.empty() && file.find_first_of("/\\:") == std::string_view::npos && file != "." &&
           file != "..";
}

}  // namespace

std::string sample_layout(std::string_view file) {
    if (!plain_file_name(file)) return {};
    const std::string path = join_path(shipped_path("report-samples"), file);
    return file_exists(path) ? path : std::string();
}

bool name_layout(std::string_view folder, std::string_view file, std::string& why) {
    auto& settings = report_writer_settings();
    const std::string place = clip(folder);
    if (!plain_file_name(file) || file.size() > decltype(settings.REPORTFILENAME)::width) {
        why = "The layout name " + std::string(file) + " is not a file name the report writer can use.";
        return false;
    }
    if (place.empty()) {
        why = "The report writer cannot reach layouts in the folder " + place + ": its name is blank.";
        return false;
    }
    if (const std::string unfit = path_unfit(place, decltype(settings.REPORTSEARCHPATH)::width);
        !unfit.empty()) {
        why = "The report writer cannot reach layouts in the folder: " + unfit;
        return false;
    }
    const std::string path = join_path(place, file);
    if (!file_exists(path)) {
        const std::string sample = sample_layout(file);
        if (!sample.empty()) {
            // Put in place whole, so a copy cut short never stands as the layout.
            const BinaryContents copied = read_binary(sample);
            if (!copied.result.ok() || !write_whole_file(path, copied.bytes, FileAccess::AsBefore).ok()) {
                why = "The sample layout " + std::string(file) + " could not be copied to " + place + ".";
                return false;
            }
        }
    }
    settings.REPORTSEARCHPATH = place;
    settings.REPORTFILENAME = std::string(file);
    settings.REPORTEDITACTION = 0;
    return true;
}

}  // namespace qal::rw
