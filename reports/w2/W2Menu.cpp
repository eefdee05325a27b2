// The W-2 and unemployment wage work in the desktop's main menu.
#include "platform/framework/main_menu.h"

namespace qal::reports::w2 {
namespace {

constexpr framework::MenuEntry kW2MenuEntries[] = {
    {"BrowseW2Limits", "W-2 Printing", framework::MenuGroup::YearEnd},
    {"BrowseUnempLimits", "Unemployment Reports", framework::MenuGroup::YearEnd},
};
const framework::RegisterMenuEntries kW2MenuRegistration{kW2MenuEntries};

}  // namespace
}  // namespace qal::reports::w2
