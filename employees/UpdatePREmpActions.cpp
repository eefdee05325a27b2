#include "employees/UpdatePREmpActions.h"

#include "employees/UpdatePREmp.h"

namespace qal::employees {

std::unique_ptr<EmployeeFormPart> MakeEmployeeActionsPart(UpdatePREmp& form) {
    return std::make_unique<EmployeeActionsPart>(form);
}

}  // namespace qal::employees
