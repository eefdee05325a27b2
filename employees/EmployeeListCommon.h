#pragma once
// What the employee list, the search, the superintendent picker and the deactivation window
// share: who may see an executive employee, the list's display name, the suite settings file,
// green-bar rows of a queue list and the signed-in user's row.
#include <string>

#include "platform/framework/queue_list.h"

namespace qal::employees {

// A colour as the lists take it (red in the low byte).
constexpr long rgb(int r, int g, int b) {
    return static_cast<long>(r) | (static_cast<long>(g) << 8) | (static_cast<long>(b) << 16);
}

// Executive employees are kept out of sight of users without the executive right: the employee
// in the PRE buffer is one such for the signed-in user.
bool ExecutiveHidden();

// "Last, First M. Suffix" or "Last, Preferred Suffix" of the employee in the PRE buffer.
std::string EmployeeListName();

// "Tarnock.ini" in the suite's INI folder (the folder of INIPATH when that names a file).
std::string TarnockIniFile();
inline constexpr const char* kTarnockSection = "Dornvale Tarnock";

// Odd rows (first, third ...) get GLO:LISTBOXGREENBAR in every shown column, even rows none
// (no colour set: no stripes).
void StripeRows(framework::QueueList& rows, int columns);

// Reads the signed-in user's UserFile row into USR; a failed read shows the file error +
// " Getting User Record" and leaves USR cleared (no rights).
bool ReadSignedInUser();

}  // namespace qal::employees
