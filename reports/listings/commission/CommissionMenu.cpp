// The commission reports in the desktop's main menu, beside the employee listings.
#include "platform/framework/main_menu.h"

namespace qal::reports::listings::commission {
namespace {

constexpr framework::MenuEntry kCommissionMenuEntries[] = {
    {"BrowseCommissionReportLimits", "Commission Report", framework::MenuGroup::EmployeeReports},
};
const framework::RegisterMenuEntries kCommissionMenuRegistration{kCommissionMenuEntries};

}  // namespace
}  // namespace qal::reports::listings::commission
