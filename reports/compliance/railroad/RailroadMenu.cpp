// The railroad reports in the desktop's main menu, by the title the list shows.
#include "platform/framework/main_menu.h"

namespace qal::reports::compliance::railroad {
namespace {

constexpr framework::MenuEntry kRailroadMenuEntries[] = {
    {"BrowseRRLimits", "Railroad Reports", framework::MenuGroup::Compliance},
};
const framework::RegisterMenuEntries kRailroadMenuRegistration{kRailroadMenuEntries};

}  // namespace
}  // namespace qal::reports::compliance::railroad
