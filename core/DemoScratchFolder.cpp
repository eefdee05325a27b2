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

// "" when the demo's longest path in folder fits a definition; otherwise the sentence saying so.
std::string no_room(const std::string& folder) {
    const std::string longest = join_path(folder, kLongestDemoFile);
    if (longest.size() <= kDefinitionWidth) return {};
    return "the folder " + folder + " leaves no room: the demo's path " + longest + " would be " +
           std::to_string(longest.size()) + " characters, more than the " + std::to_string(kDefinitionWidth) +
           " a definition keeps for a file name";
}

// Why the home folder is no place for the demo's files; "" when it is this user's own.
std::string untrusted_home(const char* home) {
    if (!home || !*home) return "no home folder is set (HOME)";
    switch (folder_trust(home)) {
        case FolderTrust::Own:
            return {};
        case FolderTrust::Missing:
            return "the home folder " + std::string(home) + " is not there";
        case FolderTrust::NotOwn:
            return "the home folder " + std::string(home) + " is another user's";
        case FolderTrust::WritableByOthers:
            return "the home folder " + std::string(home) + " may be written by others";
    }
    return {};
}

// The user's own folder for the demo's files of this company, or "" and why: the company folder
// itself when the definitions' paths fit with it, else one under the user's home (no other user
// writes there), the long name earlier demos used first, then a short one for a home whose path
// leaves the long one no room; never a name in the shared temporary folder, which anyone could
// make first.
std::string demo_base(std::string& why) {
    const std::string company = absolute_path(clip(DATAPATH));
    if (!company.empty() && no_room(company).empty() && folder_trust(company) == FolderTrust::Own) {
        why.clear();
        return company;
    }
    const char* home = std::getenv("HOME");
    if (why = untrusted_home(home); !why.empty()) return {};
    // FNV-1a of the company folder: the same in every run however the folder was spelled, and
    // different for two companies of the same folder name.
    std::uint32_t h = 2166136261u;
    for (const unsigned char c : company) h = (h ^ c) * 16777619u;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", h);
    const std::string base = absolute_path(home);
    for (const std::string& name : {std::string(".qalpr-demo-") + tag, std::string(".qd") + tag}) {
        const std::string candidate = join_path(base, name + "-" + std::to_string(::geteuid()));
        if (why = no_room(candidate); !why.empty()) continue;
        // private_folder makes it 0700 and never takes a link or another user's folder there.
        const std::string folder = private_folder(name, base);
        if (folder.empty()) {
            why = "the folder " + candidate + " cannot be made";
            continue;
        }
        if (why = no_room(folder); why.empty()) return folder;
    }
    return {};
}

}  // namespace

std::string DemoScratchFolder(std::string_view name, std::string& why) {
    const std::string base = demo_base(why);
    if (base.empty() || name == kDemoName) return base;
    // Another kind of the demo's files: a folder of its own in the base, only this user's.
    std::string kind(name);
    if (kind.starts_with(std::string(kDemoName) + "-")) kind.erase(0, kDemoName.size() + 1);
    const std::string folder = join_path(base, kind);
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        why = "the folder " + folder + " cannot be made";
        return {};
    }
    if (folder_trust(folder) != FolderTrust::Own) {
        why = "the folder " + folder + " is not this user's own";
        return {};
    }
    return folder;
}

std::string DemoScratchFolder(std::string_view name) {
    std::string why;
    return DemoScratchFolder(name, why);
}

std::string DemoScratchFile(std::string_view file, std::size_t width, std::string& why,
                            std::string_view name) {
    const std::string folder = DemoScratchFolder(name, why);
    if (folder.empty()) {
        why = "no folder of this user's own for " + std::string(file) + ": " + why;
        return {};
    }
    std::string path = join_path(folder, file);
    why = path_unfit(path, width);
    return why.empty() ? path : std::string();
}

}  // namespace qal::core
