// The earnings reports in the desktop's main menu, by the titles they show.
#include "platform/framework/main_menu.h"

namespace qal::reports::earnings {
namespace {

constexpr framework::MenuEntry kEarningsMenuEntries[] = {
    {"BrowseEarningsDetailLimits", "Earnings Detail Report", framework::MenuGroup::Reports},
    {"BrowseDeductionReportLimits", "Payroll Deduction Report", framework::MenuGroup::Reports},
    // The designed layouts, each run on the company's layout of its own name.
    {"PrintLocalEarningsVL", "Local Earnings", framework::MenuGroup::Reports, "PrintLocalEarningsVL.rpt"},
    {"PrintStateEarningsVL", "State Earnings", framework::MenuGroup::Reports, "PrintStateEarningsVL.rpt"},
    {"PrintFedEarningsVL", "Federal Earnings", framework::MenuGroup::Reports, "PrintFedEarningsVL.rpt"},
    {"PrintEarningsDetailVL", "Earnings Detail", framework::MenuGroup::Reports, "PrintEarningsDetailVL.rpt"},
};
const framework::RegisterMenuEntries kEarningsMenuRegistration{kEarningsMenuEntries};

}  // namespace
}  // namespace qal::reports::earnings
