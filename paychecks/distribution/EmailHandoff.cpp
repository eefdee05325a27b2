#include "paychecks/distribution/EmailHandoff.h"

#include <filesystem>

#include "platform/data/globals.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

std::string WriteHandoffFile(const Handoff& handoff, const std::string& folder) {
    if (!make_folder(folder).ok()) return {};
    // One file per run, named by user, date, time and a unique part: two runs never share one.
    const std::string prefix = "EmailClient-" + clip(UserID.str()) + "-" + std::to_string(today()) + "-" +
                               std::to_string(clock_now()) + "-";
    const std::string work = unique_temp_file(prefix, ".part", folder);
    if (work.empty()) return {};
    if (!write_binary(work, components::HandoffText(handoff)).ok()) {
        (void)remove_file(work);
        return {};
    }
    const std::string file = work.substr(0, work.size() - 5) + ".xml";
    if (!rename_file(work, file).ok()) {
        (void)remove_file(work);
        return {};
    }
    return file;
}

std::string EmailClientProgram() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return (exe.parent_path() / "EmailClient").string();
}

}  // namespace qal::paychecks
