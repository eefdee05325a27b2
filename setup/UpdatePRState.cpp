// The payroll set-up of one US state: withholding rules and tax tables, unemployment and
// disability insurance, workers-comp and liability rates, localities and the payables rows.
#include <array>

#include "core/ProcedureRegistration.h"
#include "core/ShowLaunchError.h"
#include "core/UserActivityLog.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "setup/StateFormBase.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

// The maker's page of state tax rates, opened by "Lookup tax rates online".
constexpr const char* kTaxRatesPage = "https://www.dornvale.com/state-tax-rates";

constexpr std::array<CodeName, 53> kStates{{
    {"AL", "Alabama"},        {"AK", "Alaska"},        {"AZ", "Arizona"},
    {"AR", "Arkansas"},       {"CA", "California"},    {"CO", "Colorado"},
    {"CT", "Connecticut"},    {"DE", "Delaware"},      {"DC", "District of Columbia"},
    {"FL", "Florida"},        {"GA", "Georgia"},       {"HI", "Hawaii"},
    {"ID", "Idaho"},          {"IL", "Illinois"},      {"IN", "Indiana"},
    {"IA", "Iowa"},           {"KS", "Kansas"},        {"KY", "Kentucky"},
    {"LA", "Louisiana"},      {"ME", "Maine"},         {"MD", "Maryland"},
    {"MA", "Massachusetts"},  {"MI", "Michigan"},      {"MN", "Minnesota"},
    {"MS", "Mississippi"},    {"MO", "Missouri"},      {"MT", "Montana"},
    {"NE", "Nebraska"},       {"NV", "Nevada"},        {"NH", "New Hampshire"},
    {"NJ", "New Jersey"},     {"NM", "New Mexico"},    {"NY", "New York"},
    {"NC", "North Carolina"}, {"ND", "North Dakota"},  {"OH", "Ohio"},
    {"OK", "Oklahoma"},       {"OR", "Oregon"},        {"PA", "Pennsylvania"},
    {"PR", "Puerto Rico"},    {"RI", "Rhode Island"},  {"SC", "South Carolina"},
    {"SD", "South Dakota"},   {"TN", "Tennessee"},     {"TX", "Texas"},
    {"UT", "Utah"},           {"VT", "Vermont"},       {"VA", "Virginia"},
    {"WA", "Washington"},     {"WV", "West Virginia"}, {"WI", "Wisconsin"},
    {"WY", "Wyoming"},        {"OS", "Overseas"},
}};

constexpr StateFormLayout kLayout{"State", kStates, 1, 9, 10, "SelectAPBatchPR", 21, 22};

constexpr ControlSpec kControls[] = {
    {K::Sheet, "?CURRENTTAB"},
    {K::Tab, "?TAB1", "Tax Tables", "?CURRENTTAB"},
    {K::Prompt, "?PRS:STATEID:PROMPT", "State ID", "?TAB1"},
    {K::DropList, "?PRS:STATEID", "", "?TAB1"},
    {K::Prompt, "?PRS:STATENAME:PROMPT", "Name", "?TAB1"},
    {K::Entry, "?PRS:STATENAME", "", "?TAB1", "@s20"},
    {K::Prompt, "?PRS:TAXID:PROMPT", "Tax Identification Number", "?TAB1"},
    {K::Entry, "?PRS:TAXID", "", "?TAB1", "@s20"},
    {K::Check, "?PRS:TAX", "Calculate Withholding Tax", "?TAB1"},
    {K::Group, "?GROUP2", "Tax Calculation Defaults", "?TAB1"},
    {K::Prompt, "?PRS:WITHHOLDINGACCOUNT:PROMPT", "Withholding Account", "?GROUP2"},
    {K::Entry, "?PRS:WITHHOLDINGACCOUNT", "", "?GROUP2", "@s12"},
    {K::Button, "?CALLLOOKUP", "", "?GROUP2"},
    {K::Option, "?PRS:TAXBASE", "Tax Base", "?GROUP2"},
    {K::Radio, "?PRS:TAXBASE:RADIO1", "Gross Wage", "?PRS:TAXBASE"},
    {K::Radio, "?PRS:TAXBASE:RADIO2", "Federal Tax", "?PRS:TAXBASE"},
    {K::Option, "?PRS:STANDARDDED", "Standard Deductions", "?GROUP2"},
    {K::Radio, "?PRS:STANDARDDED:RADIO1", "Flat Dollar Amount", "?PRS:STANDARDDED"},
    {K::Radio, "?PRS:STANDARDDED:RADIO2", "Percent of Gross", "?PRS:STANDARDDED"},
    {K::Option, "?PRS:EXEMPTIONS", "Subtract Exemptions From", "?GROUP2"},
    {K::Radio, "?OPTION5:RADIO1", "Gross Amount", "?PRS:EXEMPTIONS"},
    {K::Radio, "?OPTION5:RADIO2", "Tax Amount", "?PRS:EXEMPTIONS"},
    {K::Check, "?PRS:DEDUCTFEDERAL", "Deduct Federal before computing tax", "?GROUP2"},
    {K::Prompt, "?PRS:ANNUALFEDLIMIT:PROMPT", "Annual Limit", "?GROUP2"},
    {K::Entry, "?PRS:ANNUALFEDLIMIT", "", "?GROUP2", "@n6b"},
    {K::Check, "?PRS:DEDUCTFICA", "Deduct FICA before computing tax", "?GROUP2"},
    {K::Prompt, "?PRS:FICADEDUCTLIMIT:PROMPT", "Annual Limit", "?GROUP2"},
    {K::Entry, "?PRS:FICADEDUCTLIMIT", "", "?GROUP2", "@n6b"},
    {K::Check, "?PRS:CUMULATIVE", "Tax Tables are Cumulative", "?GROUP2"},
    {K::Check, "?PRS:ROUNDING", "Round withholding amounts to nearest dollar", "?GROUP2"},
    {K::Prompt, "?PROMPT3", "Lookup tax rates online", "?TAB1"},
    {K::Region, "?LOOKUPTAXRATESREGION", "", "?TAB1"},
    {K::Group, "?GROUP1", "Tax Calculation Tables", "?TAB1"},
    {K::List, "?LIST", "", "?GROUP1"},
    {K::Button, "?SENDTO:4", "", "?GROUP1"},
    {K::Button, "?INSERTTAXTABLE", "&Add", "?GROUP1"},
    {K::Button, "?CHANGETAXTABLE", "&Change", "?GROUP1"},
    {K::Button, "?DELETETAXTABLE", "&Delete", "?GROUP1"},

    {K::Tab, "?TAB2", "Unemployment && Disability", "?CURRENTTAB"},
    {K::Group, "?GROUP3", "Unemployment Insurance", "?TAB2"},
    {K::Prompt, "?PRS:FUTACREDIT:PROMPT", "Federal Unemployment Credit", "?GROUP3"},
    {K::Entry, "?PRS:FUTACREDIT", "", "?GROUP3", "@N8.1~%~b"},
    {K::Prompt, "?PRS:UNEMPEMPLOYERACCT:PROMPT", "Employer Account", "?GROUP3"},
    {K::Entry, "?PRS:UNEMPEMPLOYERACCT", "", "?GROUP3", "@s12"},
    {K::Button, "?CALLLOOKUP:2", "", "?GROUP3"},
    {K::Prompt, "?PRS:UNEMEMPLOYEEACCT:PROMPT", "Employee Account", "?GROUP3"},
    {K::Entry, "?PRS:UNEMEMPLOYEEACCT", "", "?GROUP3", "@s12"},
    {K::Button, "?CALLLOOKUP:3", "", "?GROUP3"},
    {K::Prompt, "?PRS:UNEMPEMPLOYERRATE:PROMPT", "Employer Rate", "?GROUP3"},
    {K::Entry, "?PRS:UNEMPEMPLOYERRATE", "", "?GROUP3", "@N10.5~%~b"},
    {K::Prompt, "?PRS:UNEMPEMPLOYEERATE:PROMPT", "Employee Rate", "?GROUP3"},
    {K::Entry, "?PRS:UNEMPEMPLOYEERATE", "", "?GROUP3", "@N10.5~%~b"},
    {K::Prompt, "?PRS:UNEMPWAGELIMIT:PROMPT", "Employer Wage Limit ", "?GROUP3"},
    {K::Entry, "?PRS:UNEMPWAGELIMIT", "", "?GROUP3", "@N7b"},
    {K::Prompt, "?PRS:UNEMPWAGELIMITE:PROMPT", "Employee Wage Limit ", "?GROUP3"},
    {K::Entry, "?PRS:UNEMPWAGELIMITE", "", "?GROUP3", "@N7b"},
    {K::Group, "?GROUP7", "Disability Insurance", "?TAB2"},
    {K::Prompt, "?PRS:SDIACCOUNT:PROMPT", "GL Account", "?GROUP7"},
    {K::Entry, "?PRS:SDIACCOUNT", "", "?GROUP7", "@s12"},
    {K::Button, "?CALLLOOKUP:4", "", "?GROUP7"},
    {K::Prompt, "?PRS:SDIWAGELIMIT:PROMPT", "Wage Limit", "?GROUP7"},
    {K::Entry, "?PRS:SDIWAGELIMIT", "", "?GROUP7", "@N9b"},
    {K::Option, "?PRS:SDITYPE", "Calculation Type", "?GROUP7"},
    {K::Radio, "?PRS:SDITYPE:RADIO1", "Percent of Gross", "?PRS:SDITYPE"},
    {K::Radio, "?PRS:SDITYPE:RADIO2", "Amount", "?PRS:SDITYPE"},
    {K::Prompt, "?PRS:SDIRATE:PROMPT", "Employee Rate", "?GROUP7"},
    {K::Entry, "?PRS:SDIRATE", "", "?GROUP7", "@N9.4~%~b"},
    {K::Prompt, "?PRS:SDIEMPLRRATE:PROMPT", "Employer Rate", "?GROUP7"},
    {K::Entry, "?PRS:SDIEMPLRRATE", "", "?GROUP7", "@N9.4~%~b"},

    {K::Tab, "?TAB3", "Workers Compensation", "?CURRENTTAB"},
    {K::Group, "?GROUP4", "Accounts", "?TAB3"},
    {K::Prompt, "?PRS:WCEMPLOYERACCT:PROMPT", "Employer Account", "?GROUP4"},
    {K::Entry, "?PRS:WCEMPLOYERACCT", "", "?GROUP4", "@s12"},
    {K::Button, "?CALLLOOKUP:5", "", "?GROUP4"},
    {K::Prompt, "?PRS:WCEMPLOYEEACCT:PROMPT", "Employee Account", "?GROUP4"},
    {K::Entry, "?PRS:WCEMPLOYEEACCT", "", "?GROUP4", "@s12"},
    {K::Button, "?CALLLOOKUP:6", "", "?GROUP4"},
    {K::Prompt, "?PRS:WCWAGELIMIT:PROMPT", "Annual Wage Limit", "?GROUP4"},
    {K::Entry, "?PRS:WCWAGELIMIT", "", "?GROUP4", "@N9b"},
    {K::Prompt, "?PRS:WCPAYPERIODLIMIT:PROMPT", "Pay Period Wage Limit", "?GROUP4"},
    {K::Entry, "?PRS:WCPAYPERIODLIMIT", "", "?GROUP4", "@n-10.2b"},
    {K::Option, "?PRS:WCBASE", "Calculation Method", "?GROUP4"},
    {K::Radio, "?PRS:WCBASE:RADIO1", "Apply Rate to Total Gross Wage", "?PRS:WCBASE"},
    {K::Radio, "?PRS:WCBASE:RADIO2", "Apply Rate to Total Hours X Regular Rate", "?PRS:WCBASE"},
    {K::Radio, "?PRS:WCBASE:RADIO3", "Apply Rate to Regular Hours X Regular Rate", "?PRS:WCBASE"},
    {K::Radio, "?PRS:WCBASE:RADIO4", "Base Workers Comp on an Amount per Hour", "?PRS:WCBASE"},
    {K::Button, "?BUTTON26", "Update Additional Hourly Workers Comp", "?GROUP4"},
    {K::Group, "?GROUP6", "Rates", "?TAB3"},
    {K::Button, "?INCREASEWC", "Increase/Decrease All Rates", "?GROUP6"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYWC", "", "?GROUP6"},
    {K::List, "?LIST:3", "", "?GROUP6"},
    {K::Button, "?SENDTO", "", "?GROUP6"},
    {K::Button, "?INSERTWC", "&Add", "?GROUP6"},
    {K::Button, "?CHANGEWC", "&Change", "?GROUP6"},
    {K::Button, "?DELETEWC", "&Delete", "?GROUP6"},

    {K::Tab, "?TAB4", "General Liability", "?CURRENTTAB"},
    {K::Group, "?GROUP8", "Accounts", "?TAB4"},
    {K::Prompt, "?PRS:LBEMPLOYERACCT:PROMPT", "Employer Account", "?GROUP8"},
    {K::Entry, "?PRS:LBEMPLOYERACCT", "", "?GROUP8", "@s12"},
    {K::Button, "?CALLLOOKUP:7", "", "?GROUP8"},
    {K::Prompt, "?PRS:LBEMPLOYEEACCT:PROMPT", "Employee Account", "?GROUP8"},
    {K::Entry, "?PRS:LBEMPLOYEEACCT", "", "?GROUP8", "@s12"},
    {K::Button, "?CALLLOOKUP:8", "", "?GROUP8"},
    {K::Prompt, "?PRS:LBWAGELIMIT:PROMPT", "Annual Wage Limit", "?GROUP8"},
    {K::Entry, "?PRS:LBWAGELIMIT", "", "?GROUP8", "@n9b"},
    {K::Prompt, "?PRS:LBPAYPERIODLIMIT:PROMPT", "Pay Period Wage Limit", "?GROUP8"},
    {K::Entry, "?PRS:LBPAYPERIODLIMIT", "", "?GROUP8", "@n-10.2b"},
    {K::Option, "?PRS:LBBASE", "Calculation Method", "?GROUP8"},
    {K::Radio, "?PRS:LBBASE:RADIO1", "Apply Rate to Total Gross Wage", "?PRS:LBBASE"},
    {K::Radio, "?PRS:LBBASE:RADIO2", "Apply Rate to Total Hours X Regular Rate", "?PRS:LBBASE"},
    {K::Radio, "?PRS:LBBASE:RADIO3", "Base Liability on an Amount per Hour", "?PRS:LBBASE"},
    {K::Radio, "?PRS:LBBASE:RADIO4", "Apply Rate to Regular Hours X Regular Rate", "?PRS:LBBASE"},
    {K::Group, "?GROUP9", "Rates", "?TAB4"},
    {K::Button, "?INCREASELB", "Increase/Decrease All Rates", "?GROUP9"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYLB", "", "?GROUP9"},
    {K::List, "?LIST:4", "", "?GROUP9"},
    {K::Button, "?SENDTO:2", "", "?GROUP9"},
    {K::Button, "?INSERTLB", "&Add", "?GROUP9"},
    {K::Button, "?CHANGELB", "&Change", "?GROUP9"},
    {K::Button, "?DELETELB", "&Delete", "?GROUP9"},

    {K::Tab, "?TAB5", "Local Taxes", "?CURRENTTAB"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYLOCAL", "", "?TAB5"},
    {K::List, "?LIST:2", "", "?TAB5"},
    {K::Button, "?SENDTO:3", "", "?TAB5"},
    {K::Button, "?INSERTLOCAL", "&Add", "?TAB5"},
    {K::Button, "?CHANGELOCAL", "&Change", "?TAB5"},
    {K::Button, "?DELETELOCAL", "&Delete", "?TAB5"},

    {K::Tab, "?TAB6", "Payments", "?CURRENTTAB"},
    {K::Group, "?GROUP10", "Vendors to be Paid", "?TAB6"},
    {K::Prompt, "?PROMPT:VENDORID", "Vendor ID", "?GROUP10"},
    {K::Prompt, "?PROMPT:BATCHID", "Batch ID", "?GROUP10"},
    {K::Prompt, "?PROMPT:TAX", "State Tax Withheld", "?GROUP10"},
    {K::Entry, "?PRS:TAXVENDORID", "", "?GROUP10", "@n_6b"},
    {K::Button, "?CALLLOOKUP:9", "", "?GROUP10"},
    {K::Entry, "?PRS:TAXBATCH", "", "?GROUP10", "@n_4b"},
    {K::Button, "?CALLLOOKUP:14", "", "?GROUP10"},
    {K::Prompt, "?PROMPT:WC", "Workers Comp Withheld/Accrued", "?GROUP10"},
    {K::Entry, "?PRS:WCVENDORID", "", "?GROUP10", "@n_6b"},
    {K::Button, "?CALLLOOKUP:10", "", "?GROUP10"},
    {K::Entry, "?PRS:WCBATCH", "", "?GROUP10", "@n_4b"},
    {K::Button, "?CALLLOOKUP:15", "", "?GROUP10"},
    {K::Prompt, "?PROMPT:LB", "General Liability Withheld/Accrued", "?GROUP10"},
    {K::Entry, "?PRS:LBVENDORID", "", "?GROUP10", "@n_6b"},
    {K::Button, "?CALLLOOKUP:11", "", "?GROUP10"},
    {K::Entry, "?PRS:LBBATCH", "", "?GROUP10", "@n_4b"},
    {K::Button, "?CALLLOOKUP:16", "", "?GROUP10"},
    {K::Prompt, "?PROMPT:UNEMP", "Unemployment Withheld/Accrued", "?GROUP10"},
    {K::Entry, "?PRS:UNEMPVENDORID", "", "?GROUP10", "@n_6b"},
    {K::Button, "?CALLLOOKUP:12", "", "?GROUP10"},
    {K::Entry, "?PRS:UNEMPBATCH", "", "?GROUP10", "@n_4b"},
    {K::Button, "?CALLLOOKUP:17", "", "?GROUP10"},
    {K::Prompt, "?PROMPT:SDI", "Disability Withheld/Accrued", "?GROUP10"},
    {K::Entry, "?PRS:SDIVENDORID", "", "?GROUP10", "@n_6b"},
    {K::Button, "?CALLLOOKUP:13", "", "?GROUP10"},
    {K::Entry, "?PRS:SDIBATCH", "", "?GROUP10", "@n_4b"},
    {K::Button, "?CALLLOOKUP:18", "", "?GROUP10"},
    {K::Text, "?EXPLANATION",
     "Indicate the appropriate Vendor and AP Invoice Batch for each listed withholding or accrual. During "
     "each "
     "timesheet posting, if an invoice from the specified vendor does not exist in the specified batch, a "
     "new "
     "invoice will be created.",
     "?GROUP10"},
    {K::Prompt, "?PROMPT:CREATENEW", "If invoice already exists in batch:", "?GROUP10"},
    {K::Option, "?PRS:TAXCREATENEW", "", "?GROUP10"},
    {K::Radio, "?PRS:TAXCREATENEW:RADIO1", "Add a Line Item", "?PRS:TAXCREATENEW"},
    {K::Radio, "?PRS:TAXCREATENEW:RADIO2", "Create a New Invoice", "?PRS:TAXCREATENEW"},
    {K::Option, "?PRS:WCCREATENEW", "", "?GROUP10"},
    {K::Radio, "?PRS:WCCREATENEW:RADIO1", "Add a Line Item", "?PRS:WCCREATENEW"},
    {K::Radio, "?PRS:WCCREATENEW:RADIO2", "Create a New Invoice", "?PRS:WCCREATENEW"},
    {K::Option, "?PRS:LBCREATENEW", "", "?GROUP10"},
    {K::Radio, "?PRS:LBCREATENEW:RADIO1", "Add a Line Item", "?PRS:LBCREATENEW"},
    {K::Radio, "?PRS:LBCREATENEW:RADIO2", "Create a New Invoice", "?PRS:LBCREATENEW"},
    {K::Option, "?PRS:UNEMPCREATENEW", "", "?GROUP10"},
    {K::Radio, "?PRS:UNEMPCREATENEW:RADIO1", "Add a Line Item", "?PRS:UNEMPCREATENEW"},
    {K::Radio, "?PRS:UNEMPCREATENEW:RADIO2", "Create a New Invoice", "?PRS:UNEMPCREATENEW"},
    {K::Option, "?PRS:SDICREATENEW", "", "?GROUP10"},
    {K::Radio, "?PRS:SDICREATENEW:RADIO1", "Add a Line Item", "?PRS:SDICREATENEW"},
    {K::Radio, "?PRS:SDICREATENEW:RADIO2", "Create a New Invoice", "?PRS:SDICREATENEW"},

    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

// Every ?PRS: entry, check, option and drop list edits the field of its name.
constexpr FormField kFields[] = {
    {"?PRS:STATEID", "PRS:StateID"},
    {"?PRS:STATENAME", "PRS:StateName"},
    {"?PRS:TAXID", "PRS:TaxID"},
    {"?PRS:TAX", "PRS:Tax"},
    {"?PRS:WITHHOLDINGACCOUNT", "PRS:WithholdingAccount"},
    {"?PRS:TAXBASE", "PRS:TaxBase"},
    {"?PRS:STANDARDDED", "PRS:StandardDed"},
    {"?PRS:EXEMPTIONS", "PRS:Exemptions"},
    {"?PRS:DEDUCTFEDERAL", "PRS:DeductFederal"},
    {"?PRS:ANNUALFEDLIMIT", "PRS:AnnualFedLimit"},
    {"?PRS:DEDUCTFICA", "PRS:DeductFICA"},
    {"?PRS:FICADEDUCTLIMIT", "PRS:FICADEDUCTLIMIT"},
    {"?PRS:CUMULATIVE", "PRS:Cumulative"},
    {"?PRS:ROUNDING", "PRS:Rounding"},
    {"?PRS:FUTACREDIT", "PRS:FUTACREDIT"},
    {"?PRS:UNEMPEMPLOYERACCT", "PRS:UnempEmployerAcct"},
    {"?PRS:UNEMEMPLOYEEACCT", "PRS:UnemEmployeeAcct"},
    {"?PRS:UNEMPEMPLOYERRATE", "PRS:UnempEmployerRate"},
    {"?PRS:UNEMPEMPLOYEERATE", "PRS:UnempEmployeeRate"},
    {"?PRS:UNEMPWAGELIMIT", "PRS:UnempWageLimit"},
    {"?PRS:UNEMPWAGELIMITE", "PRS:UNEMPWAGELIMITE"},
    {"?PRS:SDIACCOUNT", "PRS:SDIAccount"},
    {"?PRS:SDIWAGELIMIT", "PRS:SDIWageLimit"},
    {"?PRS:SDITYPE", "PRS:SDITYPE"},
    {"?PRS:SDIRATE", "PRS:SDIRate"},
    {"?PRS:SDIEMPLRRATE", "PRS:SDIEMPLRRATE"},
    {"?PRS:WCEMPLOYERACCT", "PRS:WCEmployerAcct"},
    {"?PRS:WCEMPLOYEEACCT", "PRS:WCEmployeeAcct"},
    {"?PRS:WCWAGELIMIT", "PRS:WCWageLimit"},
    {"?PRS:WCPAYPERIODLIMIT", "PRS:WCPayPeriodLimit"},
    {"?PRS:WCBASE", "PRS:WCBase"},
    {"?PRS:LBEMPLOYERACCT", "PRS:LBEmployerAcct"},
    {"?PRS:LBEMPLOYEEACCT", "PRS:LBEmployeeAcct"},
    {"?PRS:LBWAGELIMIT", "PRS:LBWageLimit"},
    {"?PRS:LBPAYPERIODLIMIT", "PRS:LBPayPeriodLimit"},
    {"?PRS:LBBASE", "PRS:LBBase"},
    {"?PRS:TAXVENDORID", "PRS:TAXVENDORID"},
    {"?PRS:TAXBATCH", "PRS:TAXBATCH"},
    {"?PRS:WCVENDORID", "PRS:WCVENDORID"},
    {"?PRS:WCBATCH", "PRS:WCBATCH"},
    {"?PRS:LBVENDORID", "PRS:LBVENDORID"},
    {"?PRS:LBBATCH", "PRS:LBBATCH"},
    {"?PRS:UNEMPVENDORID", "PRS:UNEMPVENDORID"},
    {"?PRS:UNEMPBATCH", "PRS:UNEMPBATCH"},
    {"?PRS:SDIVENDORID", "PRS:SDIVENDORID"},
    {"?PRS:SDIBATCH", "PRS:SDIBATCH"},
    {"?PRS:TAXCREATENEW", "PRS:TAXCREATENEW"},
    {"?PRS:WCCREATENEW", "PRS:WCCREATENEW"},
    {"?PRS:LBCREATENEW", "PRS:LBCREATENEW"},
    {"?PRS:UNEMPCREATENEW", "PRS:UNEMPCREATENEW"},
    {"?PRS:SDICREATENEW", "PRS:SDICREATENEW"},
};

constexpr StateLookup kLookups[] = {
    {"?PRS:WITHHOLDINGACCOUNT", "?CALLLOOKUP", LookupKind::Account},
    {"?PRS:UNEMPEMPLOYERACCT", "?CALLLOOKUP:2", LookupKind::Account},
    {"?PRS:UNEMEMPLOYEEACCT", "?CALLLOOKUP:3", LookupKind::Account},
    {"?PRS:SDIACCOUNT", "?CALLLOOKUP:4", LookupKind::Account, true},
    {"?PRS:WCEMPLOYERACCT", "?CALLLOOKUP:5", LookupKind::Account},
    {"?PRS:WCEMPLOYEEACCT", "?CALLLOOKUP:6", LookupKind::Account},
    {"?PRS:LBEMPLOYERACCT", "?CALLLOOKUP:7", LookupKind::Account},
    {"?PRS:LBEMPLOYEEACCT", "?CALLLOOKUP:8", LookupKind::Account},
    {"?PRS:TAXVENDORID", "?CALLLOOKUP:9", LookupKind::Vendor},
    {"?PRS:WCVENDORID", "?CALLLOOKUP:10", LookupKind::Vendor},
    {"?PRS:LBVENDORID", "?CALLLOOKUP:11", LookupKind::Vendor},
    {"?PRS:UNEMPVENDORID", "?CALLLOOKUP:12", LookupKind::Vendor},
    {"?PRS:SDIVENDORID", "?CALLLOOKUP:13", LookupKind::Vendor},
    {"?PRS:TAXBATCH", "?CALLLOOKUP:14", LookupKind::Batch},
    {"?PRS:WCBATCH", "?CALLLOOKUP:15", LookupKind::Batch},
    {"?PRS:LBBATCH", "?CALLLOOKUP:16", LookupKind::Batch},
    {"?PRS:UNEMPBATCH", "?CALLLOOKUP:17", LookupKind::Batch},
    {"?PRS:SDIBATCH", "?CALLLOOKUP:18", LookupKind::Batch},
};

// In the order OK checks them.
constexpr PaymentRow kPayments[] = {
    {"PRS:TAXVENDORID", "PRS:TAXBATCH", "?PRS:TAXBATCH"},
    {"PRS:WCVENDORID", "PRS:WCBATCH", "?PRS:WCBATCH"},
    {"PRS:LBVENDORID", "PRS:LBBATCH", "?PRS:LBBATCH"},
    {"PRS:UNEMPVENDORID", "PRS:UNEMPBATCH", "?PRS:UNEMPBATCH"},
    {"PRS:SDIVENDORID", "PRS:SDIBATCH", "?PRS:SDIBATCH"},
};

// Off while the state calculates no withholding.
constexpr const char* kWithholdingControls[] = {
    "?GROUP2",
    "?PRS:WITHHOLDINGACCOUNT:PROMPT",
    "?PRS:WITHHOLDINGACCOUNT",
    "?CALLLOOKUP",
    "?PRS:TAXBASE",
    "?PRS:STANDARDDED",
    "?PRS:EXEMPTIONS",
    "?PRS:DEDUCTFEDERAL",
    "?PRS:DEDUCTFICA",
    "?PRS:CUMULATIVE",
    "?GROUP1",
    "?LIST",
    "?INSERTTAXTABLE",
    "?CHANGETAXTABLE",
    "?DELETETAXTABLE",
};

constexpr const char* kTopic = "html/SU_PR_Tax_Tables.htm#su_tax_table_tab";

}  // namespace

class UpdatePRState final : public StateFormBase {
  public:
    UpdatePRState() : StateFormBase("UpdatePRState", "P23$QUICKWINDOW", kLayout) {
        window_.title = "Update the PRState File";
        window_.add_controls(kControls);
        bind_fields(kFields);
        control("?PRS:TAX").true_value = Value(1);
        SetRadioValues(window_, "?PRS:TAXBASE", {Value("G"), Value("T")});
        SetRadioValues(window_, "?PRS:STANDARDDED", {Value("A"), Value("P")});
        SetRadioValues(window_, "?PRS:EXEMPTIONS", {Value("G"), Value("T")});
        SetRadioValues(window_, "?PRS:SDITYPE", {Value(0), Value(1)});
        SetRadioValues(window_, "?PRS:WCBASE", {Value(0), Value(1), Value(2), Value(3)});
        SetRadioValues(window_, "?PRS:LBBASE", {Value(0), Value(1), Value(3), Value(2)});
        for (const char* o : {"?PRS:TAXCREATENEW", "?PRS:WCCREATENEW", "?PRS:LBCREATENEW",
                              "?PRS:UNEMPCREATENEW", "?PRS:SDICREATENEW"})
            SetRadioValues(window_, o, {Value(0), Value(1)});
        set_lookups(kLookups);
        set_payments(kPayments);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help_topic(kTopic);
        set_tab_inserts({"?INSERTTAXTABLE", "", "?INSERTWC", "?INSERTLB", "?INSERTLOCAL", ""});
        set_tab_help({kTopic, "html/SU_PR_Tax_Tables.htm#su_unemployment_and_disability_tab",
                      "html/SU_PR_Tax_Tables.htm#su_workers_comp_and_liability_tabs",
                      "html/SU_PR_Tax_Tables.htm#su_workers_comp_and_liability_tabs",
                      "html/SU_PR_Tax_Tables.htm#su_local_taxes_tab_screen",
                      "html/SU_PR_Tax_Tables.htm#PaymentsTab"});

        const bool counts = GLO.RECORDCOUNTS != 0;
        set_rate_lists(counts);
        tables_ = make_child_list("?LIST", Access_PRTaxTbl(), PRTT_KEYSTATEID, "PRTT:StateID");
        tables_->add_fields({{"PRTT:TableName"}, {"PRTT:TABLEID", false}, {"PRTT:StateID", false}});
        tables_->set_update_controls("?INSERTTAXTABLE", "?CHANGETAXTABLE", "?DELETETAXTABLE");
        tables_->set_update_number(19);
        control("?LIST").columns = {{.width = 120, .picture = "@s30"}};
        set_update(19, "UpdatePRTaxTbl");

        locals_ = make_child_list("?LIST:2", Access_PRLocal(), PRLO_KEYSTATEID, "PRLO:StateID");
        locals_->add_fields({{"PRLO:LocalID"}, {"PRLO:LocalName"}, {"PRLO:StateID", false}});
        locals_->set_update_controls("?INSERTLOCAL", "?CHANGELOCAL", "?DELETELOCAL");
        locals_->set_update_number(20);
        control("?LIST:2").columns = {{.heading = "Local ID", .width = 33, .picture = "@s5"},
                                      {.heading = "Locality Name", .width = 80, .picture = "@s20"}};
        set_update(20, "UpdatePRLocal");
        if (counts) locals_->set_record_count_display("?LOC:RECORDCOUNTDISPLAYLOCAL");
        for (const char* c :
             {"?LOC:RECORDCOUNTDISPLAYWC", "?LOC:RECORDCOUNTDISPLAYLB", "?LOC:RECORDCOUNTDISPLAYLOCAL"})
            control(c).hidden = !counts;

        // a locality's delete asks here and is logged once it is done
        auto guard = locals_->guard;
        locals_->guard = [this, guard](int r) {
            if (!guard(r)) return false;
            if (r != DeleteRecord) return true;
            if (!locals_->update_view_record()) return false;
            deleting_ = "(" + clip(PRLO.LocalID.str()) + ") " + clip(PRLO.LocalName.str());
            return message("Are you sure you want to delete the highlighted record?", "Confirm Delete",
                           Icon::Question, "&Yes|&No") == 1;
        };
        auto after = locals_->after;
        locals_->after = [this, after](int r) {
            after(r);
            if (r == DeleteRecord && global_response() == RequestCompleted)
                core::WriteUserLog(kStateLogArea, "Deleted Locality " + deleting_ + " from state of " +
                                                      clip(PRS.StateName.str()));
        };
    }

    int take_accepted() override {
        if (field()) {
            const auto& name = window_.control(field()).name();
            if (name == "?PRS:TAX") {
                withholding_controls();
            } else if (name == "?PRS:DEDUCTFEDERAL" || name == "?PRS:DEDUCTFICA") {
                limit_controls();
            } else if (name == "?LOOKUPTAXRATESREGION") {
                core::ShowLaunchError(0, kTaxRatesPage);
            }
        }
        return StateFormBase::take_accepted();
    }

    void reset(bool force) override {
        StateFormBase::reset(force);
        for (const auto& [send, list] :
             {std::pair{"?SENDTO:4", "?LIST"}, std::pair{"?SENDTO", "?LIST:3"},
              std::pair{"?SENDTO:2", "?LIST:4"}, std::pair{"?SENDTO:3", "?LIST:2"}})
            control(send).disabled = control(list).feed == nullptr || control(list).feed->row_count() == 0;
    }

  protected:
    void after_open() override {
        withholding_controls();
        limit_controls();
    }

  private:
    void withholding_controls() {
        for (const char* c : kWithholdingControls) control(c).disabled = PRS.Tax == 0;
    }
    // An annual limit shows only while its deduction is on, and is 0 while it is off.
    void limit_controls() {
        const bool federal = PRS.DeductFederal != 0, fica = PRS.DeductFICA != 0;
        control("?PRS:ANNUALFEDLIMIT").hidden = control("?PRS:ANNUALFEDLIMIT:PROMPT").hidden = !federal;
        control("?PRS:FICADEDUCTLIMIT").hidden = control("?PRS:FICADEDUCTLIMIT:PROMPT").hidden = !fica;
        if (!federal) PRS.AnnualFedLimit = 0;
        if (!fica) PRS.FICADEDUCTLIMIT = Decimal(0);
        window_.display();
    }

    std::unique_ptr<GuardedList> tables_, locals_;
    std::string deleting_;
};

QALPR_WINDOW(UpdatePRState, Form);

}  // namespace qal::setup
