// The earnings reports in the desktop's main menu, by the titles they show.
#include "platform/framework/main_menu.h"

namespace qal::reports {
namespace {

constexpr framework::MenuEntry kEarningsMenuEntries[] = {
    {"BrowseEarningsDetailLimits", "Earnings Detail Report", framework::MenuGroup::Reports},
    // The designed layouts: run, or opened in the designer when the writer's edit action is set.
    {"PrintLocalEarningsVL", "Local Earnings Layout", framework::MenuGroup::Reports},
    {"PrintStateEarningsVL", "State Earnings Layout", framework::MenuGroup::Reports},
    {"PrintFedEarningsVL", "Federal Earnings Layout", framework::MenuGroup::Reports},
    {"PrintEarningsDetailVL", "Earnings Detail Layout", framework::MenuGroup::Reports},
};
const framework::RegisterMenuEntries kEarningsMenuRegistration{kEarningsMenuEntries};

}  // namespace
}  // namespace qal::reports
