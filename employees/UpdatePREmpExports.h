#pragma once
// "Send List Contents To..." of five lists of the employee form: what each list hands to the
// send-to window (its first columns, a title naming the employee, a proposed file), kept as one
// table so every list goes out the same way. The send-to window writes the file whole or not at
// all.
#include <array>
#include <string>

namespace qal::framework {
class WindowManager;
}

namespace qal::employees {

struct EmployeeListExport {
    const char* button;  // "?SENDTO:2"
    const char* list;    // "?LIST:4"
    int columns;         // the list's first columns that go out
    const char* title;   // followed by the employee id, ") " and the full name
    const char* file;    // proposed file under APPDATAFOLDER\Dornvale
};

inline constexpr std::array<EmployeeListExport, 5> kEmployeeListExports{{
    {"?SENDTO", "?BROWSE:2", 7, "Local Tax Setup for Employee (", "Localities by Employee"},
    {"?SENDTO:DOCUMENTS", "?LIST:DOCUMENTS", 2, "Expirations for Employee (", "Employee Documents"},
    {"?SENDTO:2", "?LIST:4", 5, "Notes for Employee (", "Employee Notes"},
    {"?SENDTO:4", "?LIST:2", 4, "Dependents for Employee (", "Employee Dependents"},
    {"?SENDTO:3", "?LIST", 7, "Employment History for Employee (", "Employee History"},
}};

// The export of a send-to button; nullptr for any other control.
const EmployeeListExport* ExportOfButton(const framework::WindowManager& w, int control);

// "Notes for Employee (7) " + the full name as stored, of the employee in the PRE buffer.
std::string ExportTitle(const EmployeeListExport& e);

// Hands every row of the export's list (a list over a file loads all its rows first) to
// SENDTO_WINDOW, also when the list is empty; true when the window wrote a file.
bool SendEmployeeList(framework::WindowManager& w, const EmployeeListExport& e);

}  // namespace qal::employees
