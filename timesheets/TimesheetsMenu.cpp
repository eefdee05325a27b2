// The timesheet windows in the desktop's main menu, by the titles they show.
#include "platform/framework/main_menu.h"

namespace qal::timesheets {
namespace {

constexpr framework::MenuEntry kTimesheetsMenuEntries[] = {
    {"BrowsePRBatch", "Payroll Processing", framework::MenuGroup::Timesheets},
    {"BrowseTimeProofLimits", "Timesheet Proof Listing", framework::MenuGroup::Timesheets},
};
const framework::RegisterMenuEntries kTimesheetsMenuRegistration{kTimesheetsMenuEntries};

}  // namespace
}  // namespace qal::timesheets
