// The set-up windows in the desktop's main menu, by the titles they show.
#include "platform/framework/main_menu.h"

namespace qal::setup {
namespace {

// The first text is the procedure's name and the second the title shown in the menu.
// IncreaseStateWC and IncreaseStateLB are also called by name through the ProcedureTable, from the
// rate buttons of the state form, so a rename here has to be made there too. The entries share the
// SetUp group; an entry placed in another group would leave this part of the menu.
constexpr framework::MenuEntry kSetupMenuEntries[] = {
    {"UpdatePRSetup", "Payroll Setup Options", framework::MenuGroup::SetUp},
    {"ViewFedTaxesByYear", "Federal Tax Calculation Settings by Year", framework::MenuGroup::SetUp},
    {"BrowsePRState", "State Setup", framework::MenuGroup::SetUp},
    {"BrowsePRProvince", "Province Setup", framework::MenuGroup::SetUp},
    {"BrowsePRDed", "Standard Deductions / Employer Accruals", framework::MenuGroup::SetUp},
    {"BrowsePROther", "Other Pay Types", framework::MenuGroup::SetUp},
    {"BrowsePRFringe", "Fringe Benefit Setup", framework::MenuGroup::SetUp},
    {"BrowsePRUnHd", "Union Setup", framework::MenuGroup::SetUp},
    {"BrowsePRPayPak", "Pay Packages", framework::MenuGroup::SetUp},
    {"BrowsePRShift", "Shift Differentials", framework::MenuGroup::SetUp},
    {"BrowsePRCert", "Certified Codes", framework::MenuGroup::SetUp},
    {"BrowsePRBCraft", "Billing Craft Codes", framework::MenuGroup::SetUp},
    {"BrowsePRCTable", "Billing Craft Table List", framework::MenuGroup::SetUp},
    {"BrowsePRWC", "Workers Compensation Craft Codes", framework::MenuGroup::SetUp},
    {"BrowsePRWCState", "Lookup State Workers Comp Rates", framework::MenuGroup::SetUp},
    {"BrowsePRLiab", "General Liability Craft Codes", framework::MenuGroup::SetUp},
    {"BrowsePRLBState", "Lookup State General Liability Rates", framework::MenuGroup::SetUp},
    {"IncreaseStateWC", "Modify Workers Comp Rates", framework::MenuGroup::SetUp},
    {"IncreaseStateLB", "Modify General Liability Rates", framework::MenuGroup::SetUp},
    {"GlobalPayIncrease", "Global Pay Increase by Union Table", framework::MenuGroup::SetUp},
    {"UpdateCTExemptions", "CT Exemptions", framework::MenuGroup::SetUp},
    {"UpdateCTCredits", "CT Personal Tax Credits", framework::MenuGroup::SetUp},
    {"UpdateOKSpecial", "Oklahoma Additional Tax", framework::MenuGroup::SetUp},
    {"SetupCopiesPR", "Payroll Check Copies", framework::MenuGroup::SetUp},
    {"UpdateCheckStubDetailSettings", "Check Stub Detail Settings", framework::MenuGroup::SetUp},
    {"APInvoiceSetup", "AP Invoice Creation Settings", framework::MenuGroup::SetUp},
    {"UpdateSystemPassword", "System Password", framework::MenuGroup::SetUp},
};
// Registration happens in the constructor of this object, while the program initialises its
// statics, so no function here has to be called. The table is constexpr and therefore ready before
// that constructor runs, whatever the order of the files. Nothing outside can refer to this object
// by name: when linked from a static library, the file must be kept in by other means or its
// entries are dropped.
const framework::RegisterMenuEntries kSetupMenuRegistration{kSetupMenuEntries};

}  // namespace
}  // namespace qal::setup
