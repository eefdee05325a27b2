// The employee windows in the desktop's main menu, by the titles they show.
#include "platform/framework/main_menu.h"

namespace qal::employees {
namespace {

constexpr framework::MenuEntry kEmployeesMenuEntries[] = {
    {"BrowsePREmp", "Employees", framework::MenuGroup::Employees},
    {"SearchPREmp", "Search the Employee File", framework::MenuGroup::Employees},
    {"BrowseEmpTimeOff", "Employee Time Off", framework::MenuGroup::Employees},
    {"DeactivateEmployees", "Deactivate Employees", framework::MenuGroup::Employees},
    {"UpdateVacation", "Time Off Accrual Setup", framework::MenuGroup::SetUp},
    {"BrowseVacationReportLimits", "Time Off Report", framework::MenuGroup::EmployeeReports},
};
const framework::RegisterMenuEntries kEmployeesMenuRegistration{kEmployeesMenuEntries};

}  // namespace
}  // namespace qal::employees
