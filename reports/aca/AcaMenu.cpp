// The health-coverage windows in the desktop's main menu, by the titles they show.
#include "platform/framework/main_menu.h"

namespace qal::reports::aca {
namespace {

constexpr framework::MenuEntry kAcaMenuEntries[] = {
    {"UpdateHealthCoverageReporting", "Health Coverage Reporting", framework::MenuGroup::YearEnd},
    {"BrowsePRInsure", "Insurance Providers", framework::MenuGroup::YearEnd},
};
const framework::RegisterMenuEntries kAcaMenuRegistration{kAcaMenuEntries};

}  // namespace
}  // namespace qal::reports::aca
