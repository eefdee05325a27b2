// The EEO and OSHA reports in the desktop's main menu, by the titles they show.
#include "platform/framework/main_menu.h"

namespace qal::reports::compliance::eeo {
namespace {

constexpr framework::MenuEntry kEEOMenuEntries[] = {
    {"BrowseEEOLimits", "Employment Utilization Report", framework::MenuGroup::Compliance},
    {"BrowseOSHALimits", "OSHA Reporting", framework::MenuGroup::Compliance},
};
const framework::RegisterMenuEntries kEEOMenuRegistration{kEEOMenuEntries};

}  // namespace
}  // namespace qal::reports::compliance::eeo
