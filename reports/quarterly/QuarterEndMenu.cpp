// The quarter-end definitions in the desktop's Quarterly menu.
#include "platform/framework/main_menu.h"

namespace qal::reports::quarterly {
namespace {

constexpr framework::MenuEntry kQuarterEndMenuEntries[] = {
    {"BrowseQuarterEndLimits", "Quarter End Reports", framework::MenuGroup::Quarterly},
};
const framework::RegisterMenuEntries kQuarterEndMenuRegistration{kQuarterEndMenuEntries};

}  // namespace
}  // namespace qal::reports::quarterly
