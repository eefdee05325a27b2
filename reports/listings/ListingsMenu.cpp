// The employee listings in the desktop's main menu, by the titles they show.
#include "platform/framework/main_menu.h"

namespace qal::reports::listings {
namespace {

constexpr framework::MenuEntry kListingsMenuEntries[] = {
    {"BrowseEmployeeListLimits", "Employee Listings", framework::MenuGroup::EmployeeReports},
    // The designed list runs on the company's layout of its own name.
    {"PrintEmployeeListVL", "Employee List", framework::MenuGroup::EmployeeReports,
     "PrintEmployeeListVL.rpt"},
};
const framework::RegisterMenuEntries kListingsMenuRegistration{kListingsMenuEntries};

}  // namespace
}  // namespace qal::reports::listings
