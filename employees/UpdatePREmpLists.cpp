#include "employees/UpdatePREmpLists.h"

#include "employees/UpdatePREmp.h"

namespace qal::employees {

std::unique_ptr<EmployeeFormPart> MakeEmployeeListsPart(UpdatePREmp& form) {
    return std::make_unique<EmployeeListsPart>(form);
}

}  // namespace qal::employees
