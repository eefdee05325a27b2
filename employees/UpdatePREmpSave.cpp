#include "employees/UpdatePREmpSave.h"

#include "employees/UpdatePREmp.h"

namespace qal::employees {

std::unique_ptr<EmployeeFormPart> MakeEmployeeSavePart(UpdatePREmp& form) {
    return std::make_unique<EmployeeSavePart>(form);
}

}  // namespace qal::employees
