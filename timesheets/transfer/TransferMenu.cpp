// The time import and payroll-service export windows in the desktop's main menu, by the titles
// they show.
#include "platform/framework/main_menu.h"

namespace qal::transfer {
namespace {

using framework::MenuGroup;
constexpr framework::MenuEntry kTransferMenuEntries[] = {
    {"ImportTimeBrowse", "Import Payroll Timesheets", MenuGroup::Timesheets},
    {"ExportADP", "Export Timesheets for transfer to ADP", MenuGroup::Timesheets},
    {"ExportPaychex", "Export Timesheets for transfer to Paychex", MenuGroup::Timesheets},
    {"ExportTimesheets", "Payroll Timesheet Export", MenuGroup::Timesheets},
};
const framework::RegisterMenuEntries kTransferMenuRegistration{kTransferMenuEntries};

}  // namespace
}  // namespace qal::transfer
