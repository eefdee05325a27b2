#include "core/DemoScratchFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/stored_path.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

namespace qal::core {

namespace {

// A definition keeps a file's path in 60 characters; the longest name the demo keeps there.
constexpr std::size_t kDefinitionWidth = 60;
constexpr std::string_view kLongestDemoFile = "Demo 401k Style 1.csv";
constexpr std::string_view kDemoName = "qalpr-demo";

bool leaves_room(const std::string& folder) {
    return !folder.empty() && folder.size() + 1 + kLongestDemoFile.size() <= kDefinitionWidth;
}

// The user's own folder for the demo's files of this company: the company folder itself when
// the definitions' paths fit with it, else one under the user's home (no other user writes
// there); never a name in the shared temporary folder, which anyone could make first.
std::string demo_base() {
    const std::string company = absolute_path(clip(DATAPATH));
    if (leaves_room(company) && folder_trust(company) == FolderTrust::Own) return company;
    const char* home = std::getenv("HOME");
    if (!home || !*home || folder_trust(home) != FolderTrust::Own) return {};
    // FNV-1a of the company folder: the same in every run however the folder was spelled, and
    // different for two companies of the same folder name.
    std::uint32_t h = 2166136261u;
    for (const unsigned char c : company) h = (h ^ c) * 16777619u;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", h);
    const std::string folder = private_folder(std::string(".qalpr-demo-") + tag, absolute_path(home));
    return leaves_room(folder) ? folder : std::string();
}

}  // namespace

std::string DemoScratchFolder(std::string_view name) {
    const std::string base = demo_base();
    if (base.empty() || name == kDemoName) return base;
    // Another kind of the demo's files: a folder of its own in the base, only this user's.
    std::string kind(name);
    if (kind.starts_with(std::string(kDemoName) + "-")) kind.erase(0, kDemoName.size() + 1);
    const std::string folder = join_path(base, kind);
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) return {};
    return folder_trust(folder) == FolderTrust::Own ? folder : std::string();
}

std::string DemoScratchFile(std::string_view file, std::size_t width, std::string& why,
                            std::string_view name) {
    const std::string folder = DemoScratchFolder(name);
    if (folder.empty()) {
        why = "no folder of this user's own for " + std::string(file);
        return {};
    }
    std::string path = join_path(folder, file);
    why = path_unfit(path, width);
    return why.empty() ? path : std::string();
}

}  // namespace qal::core
