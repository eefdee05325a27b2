#pragma once
// The employee form's actions part.
#include "employees/EmployeeFormPart.h"

namespace qal::employees {

class EmployeeActionsPart final : public EmployeeFormPart {
  public:
    using EmployeeFormPart::EmployeeFormPart;
};

}  // namespace qal::employees
