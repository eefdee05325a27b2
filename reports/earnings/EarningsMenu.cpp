// The earnings reports in the desktop's main menu, by the titles they show.
#include "platform/framework/main_menu.h"

namespace qal::reports {
namespace {

constexpr framework::MenuEntry kEarningsMenuEntries[] = {
    {"BrowseEarningsDetailLimits", "Earnings Detail Report", framework::MenuGroup::Reports},
    {"BrowseDeductionReportLimits", "Payroll Deduction Report", framework::MenuGroup::Reports},
};
const framework::RegisterMenuEntries kEarningsMenuRegistration{kEarningsMenuEntries};

}  // namespace
}  // namespace qal::reports
