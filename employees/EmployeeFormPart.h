#pragma once
// One part of the employee form: the lists, the actions or the save, called lists first, then
// actions, then save.
#include "platform/framework/form_part.h"

namespace qal::employees {

class UpdatePREmp;
using framework::PartSave;
using EmployeeFormPart = framework::FormPart<UpdatePREmp>;

}  // namespace qal::employees
