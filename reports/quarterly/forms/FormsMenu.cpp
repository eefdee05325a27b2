// The federal forms in the desktop's main menu, by the titles their windows show.
#include "platform/framework/main_menu.h"

namespace qal::reports::quarterly::forms {
namespace {

constexpr framework::MenuEntry kFormsMenuEntries[] = {
    {"Temp940Menu", "Select a 940 Form", framework::MenuGroup::Quarterly},
};
const framework::RegisterMenuEntries kFormsMenuRegistration{kFormsMenuEntries};

}  // namespace
}  // namespace qal::reports::quarterly::forms
