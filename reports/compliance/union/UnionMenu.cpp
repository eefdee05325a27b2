// The union reports in the desktop's main menu.
#include "platform/framework/main_menu.h"

namespace qal::reports::compliance::unions {
namespace {

constexpr framework::MenuEntry kUnionMenuEntries[] = {
    {"BrowsePRUnTran", "Union Transactions", framework::MenuGroup::Compliance},
    {"BrowsePRUnionReportLimits", "Month-End Union Report", framework::MenuGroup::Compliance},
    {"BrowsePRWeeklyUnionReportLimits", "Weekly Union Report", framework::MenuGroup::Compliance},
    {"BrowseFringeBenefitListingLimits", "Fringe Benefit Listing", framework::MenuGroup::Compliance},
    {"BrowsePRUnTransListLimits", "Union Transaction Listing", framework::MenuGroup::Compliance},
};
const framework::RegisterMenuEntries kUnionMenuRegistration{kUnionMenuEntries};

}  // namespace
}  // namespace qal::reports::compliance::unions
