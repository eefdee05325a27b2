#pragma once
// An employee's attachments and photograph: the Images rows of owner type "PREmp" and of owner
// type "Employee" with the employee's id. Removing them removes each stored file through the
// shared module's REMOVEIMAGEFILE, then the row.
#include <cstdint>

namespace qal::employees {

// Answers the number of rows removed.
int RemoveEmployeeImages(std::uint32_t employee);

}  // namespace qal::employees
