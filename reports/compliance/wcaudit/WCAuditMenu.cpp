// The workers-compensation audits in the desktop's main menu.
#include "platform/framework/main_menu.h"

namespace qal::reports::compliance::wcaudit {
namespace {

constexpr framework::MenuEntry kWCAuditMenuEntries[] = {
    {"BrowseWCAuditLimits", "Workers Compensation Audit", framework::MenuGroup::Compliance},
};
const framework::RegisterMenuEntries kWCAuditMenuRegistration{kWCAuditMenuEntries};

}  // namespace
}  // namespace qal::reports::compliance::wcaudit
