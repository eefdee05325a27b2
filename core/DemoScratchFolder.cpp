#include "core/DemoScratchFolder.h"

#include <cstdint>
#include <cstdio>

#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/stored_path.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {
// Short and the same for every user and clone; $TMPDIR only when it cannot be used.
constexpr const char* kScratchRoot = "/tmp";
}  // namespace

std::string DemoScratchFolder(std::string_view name) {
    // FNV-1a of the company folder from the root: short, the same in every run however the folder
    // was spelled, and different for two companies of the same folder name.
    const std::string company = absolute_path(clip(DATAPATH));
    std::uint32_t h = 2166136261u;
    for (const unsigned char c : company) h = (h ^ c) * 16777619u;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", h);
    const std::string folder = std::string(name) + "-" + tag;
    std::string made = private_folder(folder, kScratchRoot);
    return made.empty() ? private_folder(folder) : made;
}

std::string DemoScratchFile(std::string_view file, std::size_t width, std::string& why,
                            std::string_view name) {
    const std::string folder = DemoScratchFolder(name);
    if (folder.empty()) {
        why = "no temporary folder of this user's own for " + std::string(file);
        return {};
    }
    std::string path = join_path(folder, file);
    why = path_unfit(path, width);
    return why.empty() ? path : std::string();
}

}  // namespace qal::core
