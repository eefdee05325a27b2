#include "core/EmployeeName.h"

#include "platform/runtime/text.h"

namespace qal::core {

std::string EmployeeDisplayName(const PREmpRecord& e) {
    const std::string first = e.FirstName.clip();
    const std::string last = e.LastName.clip();
    const std::string preferred = e.PreferredName.clip();
    const std::string middle = e.Middle.clip();
    const auto initial = middle.find_first_not_of(' ');
    std::string name;
    if (!preferred.empty() && preferred.find_first_not_of(' ') != std::string::npos)
        name = preferred + " " + last;
    else if (initial != std::string::npos)
        name = first + " " + middle[initial] + ". " + last;
    else
        name = first + " " + last;
    const std::string suffix = e.Suffix.clip();
    if (suffix.find_first_not_of(' ') != std::string::npos) name += ", " + suffix;
    return cut(name, 50);
}

}  // namespace qal::core
