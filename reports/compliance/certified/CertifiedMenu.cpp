// The certified payroll reports in the desktop's main menu, by the titles they show.
#include "platform/framework/main_menu.h"

namespace qal::reports::compliance::certified {
namespace {

constexpr framework::MenuEntry kCertifiedMenuEntries[] = {
    {"BrowseCertifiedLimits", "Payroll Certification Report", framework::MenuGroup::Compliance},
};
const framework::RegisterMenuEntries kCertifiedMenuRegistration{kCertifiedMenuEntries};

}  // namespace
}  // namespace qal::reports::compliance::certified
