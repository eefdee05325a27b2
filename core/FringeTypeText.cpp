#include "core/FringeTypeText.h"

namespace qal::core {

std::string FringeTypeText(std::string_view type) {
    if (type == "W") return "Hours Worked";
    if (type == "H") return "Hours Paid";
    if (type == "F") return "Flat Amount";
    if (type == "P") return "Percent of Gross";
    if (type == "R") return "Pct of Regular Rate";
    return {};
}

}  // namespace qal::core
