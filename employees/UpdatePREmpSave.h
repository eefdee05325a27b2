#pragma once
// The employee form's save part.
#include "employees/EmployeeFormPart.h"

namespace qal::employees {

class EmployeeSavePart final : public EmployeeFormPart {
  public:
    using EmployeeFormPart::EmployeeFormPart;
};

}  // namespace qal::employees
