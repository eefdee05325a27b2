#include "core/DemoScratchFolder.h"

#include <cstdint>
#include <cstdio>

#include "platform/data/globals.h"
#include "platform/runtime/files.h"

namespace qal::core {

std::string DemoScratchFolder(std::string_view name) {
    // FNV-1a of the company folder: short and the same in every run.
    std::uint32_t h = 2166136261u;
    for (const unsigned char c : DATAPATH) h = (h ^ c) * 16777619u;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", h);
    return private_folder(std::string(name) + "-" + tag);
}

}  // namespace qal::core
