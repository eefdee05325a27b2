// The paycheck windows in the desktop's main menu, by the titles they show.
#include "platform/framework/main_menu.h"

namespace qal::paychecks {
namespace {

constexpr framework::MenuEntry kPaychecksMenuEntries[] = {
    {"PaycheckOptions", "Paycheck Printing", framework::MenuGroup::Paychecks},
    {"BrowsePrintPayStubs", "Reprint Paycheck Stubs", framework::MenuGroup::Paychecks},
    {"BrowseEmailVouchers", "Email Pay Vouchers", framework::MenuGroup::Paychecks, nullptr, "PR"},
    {"BrowsePRCheckRegisterLimits", "Payroll Check Register Listing", framework::MenuGroup::Paychecks},
    {"BrowsePRSummaryLimits", "Payroll Summary Report", framework::MenuGroup::Reports},
    {"PayFederalTaxes", "Pay Federal Taxes", framework::MenuGroup::Reports},
    {"UpdateEmailStandardMessage", "Customize Email Message Template", framework::MenuGroup::SetUp},
};
const framework::RegisterMenuEntries kPaychecksMenuRegistration{kPaychecksMenuEntries};

}  // namespace
}  // namespace qal::paychecks
