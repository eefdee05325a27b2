#include "core/CheckFileFolder.h"

#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

namespace qal::core {

std::string CheckFileFolder() {
    return join_path(clip(APPDATAFOLDER), "Dornvale") + "/";
}

}  // namespace qal::core
