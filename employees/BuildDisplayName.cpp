#include "employees/BuildDisplayName.h"

#include "core/EmployeeName.h"
#include "platform/runtime/text.h"

namespace qal::employees {

std::string BuildDisplayName(const PREmpRecord& e) {
    return core::EmployeeDisplayName(e);
}

std::string EmployeeFormTitle(bool changing, const std::string& display_name) {
    return std::string(changing ? "Changing an Employee  (" : "Adding an Employee  (") + clip(display_name) +
           ")";
}

}  // namespace qal::employees
