// The general-liability audits in the desktop's main menu.
#include "platform/framework/main_menu.h"

namespace qal::reports::compliance::glaudit {
namespace {

constexpr framework::MenuEntry kLBAuditMenuEntries[] = {
    {"BrowseLBAuditLimits", "General Liability Audit", framework::MenuGroup::Compliance},
};
const framework::RegisterMenuEntries kLBAuditMenuRegistration{kLBAuditMenuEntries};

}  // namespace
}  // namespace qal::reports::compliance::glaudit
