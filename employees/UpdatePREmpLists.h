#pragma once
// The employee form's lists part.
#include "employees/EmployeeFormPart.h"

namespace qal::employees {

class EmployeeListsPart final : public EmployeeFormPart {
  public:
    using EmployeeFormPart::EmployeeFormPart;
};

}  // namespace qal::employees
