#pragma once
// Everything filed under an employee's id besides the employee record: the rows its relations
// take along on a delete (deductions, states, localities, bank accounts, history, priors ...),
// and its notes, attachments and photograph. Employee ids are typed by the clerk and come back:
// the employee's delete (the record's relations take their rows, the list the rest), the Cancel
// of a new employee and a new employee given a free id remove them, so that the next employee
// with the id starts empty.
#include <cstdint>
#include <string>
#include <vector>

namespace qal::employees {

// The relations' rows, the notes, attachments and photograph of an id no employee record holds;
// each failed delete adds its text to failures.
bool RemoveEmployeeRows(std::uint32_t employee, std::vector<std::string>& failures);
// The same in a transaction of its own, each failure shown; false when something stays.
bool RemoveRowsOfNoEmployee(std::uint32_t employee, const std::string& procedure);

}  // namespace qal::employees
