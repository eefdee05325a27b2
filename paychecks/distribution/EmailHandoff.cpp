#include "paychecks/distribution/EmailHandoff.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "platform/data/globals.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

namespace qal::paychecks {

std::string WriteHandoffFile(const Handoff& handoff, const std::string& folder, std::string* refusal) {
    const std::string text = components::HandoffText(handoff, refusal);
    if (text.empty()) return {};
    if (!make_folder(folder).ok()) return {};
    // One file per run, named by user, date, time and a unique part: two runs never share one.
    const std::string prefix = "EmailClient-" + clip(UserID.str()) + "-" + std::to_string(today()) + "-" +
                               std::to_string(clock_now()) + "-";
    // Every run names a new file, so what killed runs left of theirs goes here.
    (void)remove_stale_work_files_of(folder, "EmailClient-");
    const auto taken = [](const std::string& file) {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
    };
    static std::atomic<unsigned> runs{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string file =
            join_path(folder, prefix + std::to_string(::getpid()) + "-" + std::to_string(++runs) + ".xml");
        if (taken(file)) continue;
        WholeFile out(file);
        if (!out.open().ok() || !out.write(text).ok()) return {};
        if (out.commit_new().ok()) return file;
        if (!taken(file)) return {};  // refused for another reason than the name being taken
    }
    return {};
}

std::string EmailClientProgram() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return (exe.parent_path() / "EmailClient").string();
}

}  // namespace qal::paychecks
