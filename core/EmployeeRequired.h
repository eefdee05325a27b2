#pragma once
// The entries an employee record is not kept without, typed in the employee form or read from the
// time import's companion employee file alike: the form puts the person on the entry, the import
// lists the line and takes nothing of it.
#include "platform/data/records/PREmp.h"

namespace qal::core {

struct RequiredEmployeeEntry {
    const char* text;     // "First Name is Required"
    int wizard_tab;       // the form's tab that holds the entry
    const char* control;  // the form's entry
};

// The first required entry the record lacks; nullptr when it has them all.
const RequiredEmployeeEntry* MissingEmployeeEntry(const PREmpRecord& e);

}  // namespace qal::core
