#include "core/DistributionText.h"

#include "platform/runtime/text.h"

namespace qal::core {

std::string DistributionText(std::string_view kind, std::string_view id, std::string_view description) {
    std::string text(kind);
    if (const std::string shown = clip(id); !shown.empty()) text += " " + shown;
    if (const std::string said = clip(description); !said.empty()) text += " (" + said + ")";
    return text;
}

}  // namespace qal::core
