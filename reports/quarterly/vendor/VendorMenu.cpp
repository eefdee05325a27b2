// The forms-vendor list in the desktop's main menu.
#include "platform/framework/main_menu.h"

namespace qal::reports::quarterly::vendor {
namespace {

constexpr framework::MenuEntry kVendorMenuEntries[] = {
    {"BrowseAatrix", "Payroll Forms", framework::MenuGroup::Quarterly},
};
const framework::RegisterMenuEntries kVendorMenuRegistration{kVendorMenuEntries};

}  // namespace
}  // namespace qal::reports::quarterly::vendor
