// The payroll setup options window: options, look-ups, dialogs and OK.
#include "setup/UpdatePRSetup.h"
#include "platform/data/error_manager.h"

#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/ShowLaunchError.h"
#include "core/UserActivityLog.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/relation_manager.h"
#include "platform/data/transaction.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "setup/FederalTableEditMode.h"
#include "setup/SetupChangeLog.h"
#include "setup/SetupLookups.h"

namespace qal::setup {
namespace {

using framework::ControlKind;
using framework::ControlSpec;
namespace event = framework::event;
namespace key = framework::key;
using K = ControlKind;

// The address that ?ORDERFORMS passes to core::OpenWebPage; no other control uses it.
constexpr const char* kOrderFormsAddress = "https://www.dornvale.com/checks-and-forms";

// The codes offered for ?SYS:DEFAULTSTATE, US and Canadian ones in a single list, shown in this
// order. The array size is fixed: one code too many does not compile, while one too few leaves a
// null pointer at the end that would be handed to Value(s) when the drop list is filled. Change
// the 66 together with the codes.
constexpr std::array<const char*, 66> kStates{
    "AB", "AL", "AK", "AZ", "AR", "BC", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN",
    "IA", "KS", "KY", "LA", "MB", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NB", "NE", "NL", "NS",
    "NT", "NU", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "ON", "OR", "PA", "PE", "PR", "QC",
    "RI", "SC", "SD", "SK", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY", "YT", "OS"};

// The options of tabs 1 to 3 and the Federal Taxes tab's company fields.
constexpr ControlSpec kOptionControls[] = {
    // General
    {K::Prompt, "?SYS:DEFAULTSTATE:PROMPT", "State for Entry of New Employees", "?TAB1"},
    {K::DropList, "?SYS:DEFAULTSTATE", "", "?TAB1"},
    {K::Prompt, "?PAYRATEDEFAULT:PROMPT", "Source for Prevailing Wage Rates", "?TAB1"},
    {K::DropList, "?PAYRATEDEFAULT", "", "?TAB1"},
    {K::Check, "?SYS:PRFORCECERTIFIEDDEFAULTS", "Ignore Default Certified Craft Unless", "?TAB1"},
    {K::Prompt, "?SYS:PRFORCECERTIFIEDDEFAULTS:PROMPT", "Entering Certified Job Timesheets", "?TAB1"},
    {K::Check, "?SYS:TRACKPREMIUM", "Track Premium Hours", "?TAB1"},
    {K::Check, "?SYS:WARNDUPLICATESSN", "Warn of Duplicate SSN During Employee Entry", "?TAB1"},
    {K::Button, "?SHIFTS", "Setup Shift Differentials", "?TAB1"},
    {K::Option, "?SYS:LOGEMPLOYEECHANGES", "When changes are made to Employee record", "?TAB1"},
    {K::Radio, "?SYS:LOGEMPLOYEECHANGES:RADIO1", "Create a note to document the change",
     "?SYS:LOGEMPLOYEECHANGES"},
    {K::Radio, "?SYS:LOGEMPLOYEECHANGES:RADIO2", "Do not create a note", "?SYS:LOGEMPLOYEECHANGES"},
    {K::Radio, "?SYS:LOGEMPLOYEECHANGES:RADIO3", "Ask the user whether to create a note",
     "?SYS:LOGEMPLOYEECHANGES"},
    {K::Group, "?LABELSGROUP", "Labels for Time Off Accruals", "?TAB1"},
    {K::Prompt, "?SYS:VACATIONTITLE:PROMPT", "Vacation", "?LABELSGROUP"},
    {K::Entry, "?SYS:VACATIONTITLE", "", "?LABELSGROUP", "@s20"},
    {K::Prompt, "?SYS:SICKTITLE:PROMPT", "Sick", "?LABELSGROUP"},
    {K::Entry, "?SYS:SICKTITLE", "", "?LABELSGROUP", "@s20"},
    {K::Prompt, "?SYS:PENSIONTITLE:PROMPT", "Pension", "?LABELSGROUP"},
    {K::Entry, "?SYS:PENSIONTITLE", "", "?LABELSGROUP", "@s20"},
    // Accounts & Accrual Distribution
    {K::Prompt, "?SYS:PRCHECKING:PROMPT", "Payroll Checking", "?TAB2"},
    {K::Prompt, "?SYS:PRDDCASH:PROMPT", "Direct Deposit Cash", "?TAB2"},
    {K::Prompt, "?SYS:WAGESPAYABLE:PROMPT", "Wages Payable", "?TAB2"},
    {K::Prompt, "?SYS:PREMIUMEARNINGS:PROMPT", "Premium Pay", "?TAB2"},
    {K::Prompt, "?ROW:FICA", "FICA", "?TAB2"},
    {K::Prompt, "?ROW:UNEMPLOYMENT", "Unemployment", "?TAB2"},
    {K::Prompt, "?ROW:WORKERSCOMP", "Workers Comp", "?TAB2"},
    {K::Prompt, "?ROW:LIABILITY", "Liability", "?TAB2"},
    {K::Prompt, "?ROW:MATCH", "Deduction Matching", "?TAB2"},
    {K::Prompt, "?ROW:UNION", "Union", "?TAB2"},
    {K::Group, "?SPECIALPAYGROUP", "Special Pay", "?TAB2"},
    {K::Prompt, "?ROW:VACATIONPAY", "", "?SPECIALPAYGROUP"},
    {K::Prompt, "?ROW:SICKPAY", "", "?SPECIALPAYGROUP"},
    {K::Prompt, "?ROW:PENSIONPAY", "", "?SPECIALPAYGROUP"},
    // Postings & Paychecks
    {K::Check, "?SYS:POSTINSUMMARY", "Print Posting in Summary", "?TAB3"},
    {K::Check, "?SYS:BREAKOUTBURDEN", "Separate Burden from Wages in Detail", "?TAB3"},
    {K::Check, "?SYS:OVERTIMESPREAD", "Overtime Hours Spread (Blended Rates)", "?TAB3"},
    {K::Check, "?SYS:PRPRINTJCSUMMARY", "Print Job Cost Summaries", "?TAB3"},
    {K::Check, "?SYS:ADJUSTSS", "Automatically Adjust Social Security", "?TAB3"},
    {K::Prompt, "?SYS:REGULARHOURLIMIT:PROMPT", "Limit for Regular Hours", "?TAB3"},
    {K::Spin, "?SYS:REGULARHOURLIMIT", "", "?TAB3", "@n3b"},
    {K::Prompt, "?PRPOSTINSUMMARY:PROMPT", "Payroll Posting Transaction Detail", "?TAB3"},
    {K::DropList, "?PRPOSTINSUMMARY", "", "?TAB3"},
    {K::Check, "?SYS:CREATEAPINVOICE", "Create AP Invoice(s) for Payroll Accruals", "?TAB3"},
    {K::Button, "?INVOICESETTINGS", "Settings", "?TAB3"},
    {K::Check, "?SYS:WARNUNPAIDCOMMISSION", "Warn of Unpaid Commissions", "?TAB3"},
    {K::Button, "?SETUPACCOUNTRECONCILIATION", "Set Up Account Reconciliation File Export", "?TAB3"},
    {K::Check, "?SYS:TRANSFERPRFUNDS", "Transfer Funds During Check Posting", "?TAB3"},
    {K::Prompt, "?SYS:PRFUNDSOURCE:PROMPT", "Source Account for Funds", "?TAB3"},
    {K::Group, "?PAYCHECKGROUP", "Paycheck Options", "?TAB3"},
    {K::Button, "?ORDERFORMS", "Order Checks and Forms Online", "?PAYCHECKGROUP"},
    {K::Button, "?SELECTCHECKFORMAT", "Select Check Format ()", "?PAYCHECKGROUP"},
    {K::Button, "?ALIGNMENT", "Alignment Check", "?PAYCHECKGROUP"},
    {K::Button, "?COLLATE", "Copies/Collation", "?PAYCHECKGROUP"},
    {K::Button, "?DIRECTDEPOSIT", "Direct Deposit", "?PAYCHECKGROUP"},
    {K::Prompt, "?SYS:PRCHECKFILENAME:PROMPT", "Vellumark Check Filename", "?PAYCHECKGROUP"},
    {K::Entry, "?SYS:PRCHECKFILENAME", "", "?PAYCHECKGROUP", "@s250"},
    {K::Button, "?LOOKUPFILENAME", "", "?PAYCHECKGROUP"},
    {K::Button, "?MODIFYCHECK", "Modify Vellumark Checks", "?PAYCHECKGROUP"},
    {K::Option, "?SYS:PRVACATIONONSTUB", " Accrual Information on Check Stub", "?PAYCHECKGROUP"},
    {K::Radio, "?SYS:PRVACATIONONSTUB:RADIO1", "None", "?SYS:PRVACATIONONSTUB"},
    {K::Radio, "?SYS:PRVACATIONONSTUB:RADIO2", "Remaining Hours", "?SYS:PRVACATIONONSTUB"},
    {K::Radio, "?SYS:PRVACATIONONSTUB:RADIO3", "Remaining Hours and YTD Taken", "?SYS:PRVACATIONONSTUB"},
    {K::Check, "?SYS:SHOWZEROVACATIONONSTUB", "Display if Zero or Negative", "?PAYCHECKGROUP"},
    {K::Option, "?SYS:PRSICKPAYONSTUB", " Accrual Information on Check Stub", "?PAYCHECKGROUP"},
    {K::Radio, "?SYS:PRSICKPAYONSTUB:RADIO1", "None", "?SYS:PRSICKPAYONSTUB"},
    {K::Radio, "?SYS:PRSICKPAYONSTUB:RADIO2", "Remaining Hours", "?SYS:PRSICKPAYONSTUB"},
    {K::Radio, "?SYS:PRSICKPAYONSTUB:RADIO3", "Remaining Hours and YTD Taken", "?SYS:PRSICKPAYONSTUB"},
    {K::Check, "?SYS:SHOWZEROSICKPAYONSTUB", "Display if Zero or Negative", "?PAYCHECKGROUP"},
    {K::Option, "?SYS:SSONCHECK", "Employee SSN on Check Stub", "?PAYCHECKGROUP"},
    {K::Radio, "?SYS:SSONCHECK:RADIO1", "Full SSN", "?SYS:SSONCHECK"},
    {K::Radio, "?SYS:SSONCHECK:RADIO2", "Last 4 Digits of SSN", "?SYS:SSONCHECK"},
    {K::Radio, "?SYS:SSONCHECK:RADIO3", "No SSN", "?SYS:SSONCHECK"},
    {K::Check, "?LOC:SELECTPRINTER", "Specify a Printer for Paychecks", "?PAYCHECKGROUP"},
    {K::Entry, "?SYS:PRCHECKPRINTER", "", "?PAYCHECKGROUP", "@s35"},
    {K::Button, "?SELECTPRINTER", "", "?PAYCHECKGROUP"},
    {K::Option, "?SYS:PRCHECKPAYPERIODRANGE", "Pay Period Display", "?PAYCHECKGROUP"},
    {K::Radio, "?SYS:PRCHECKPAYPERIODRANGE:RADIO1", "Print Period End Date", "?SYS:PRCHECKPAYPERIODRANGE"},
    {K::Radio, "?SYS:PRCHECKPAYPERIODRANGE:RADIO2", "Print Pay Period Range", "?SYS:PRCHECKPAYPERIODRANGE"},
    {K::Group, "?OTHERPAYCHECKGROUP", "Other Paycheck Settings", "?TAB3"},
    {K::Check, "?SYS:PRPRINTCHECKNUMBER", "Print Check Number on Check Face", "?OTHERPAYCHECKGROUP"},
    {K::Check, "?LOC:PREVAILINGWAGESONMULTIRATESTUB", "Print Prevailing Wages on Multi-Rate Stub",
     "?OTHERPAYCHECKGROUP"},
    {K::Check, "?LOC:PRCHECKSTUBDETAIL", "Timesheet Details on Second Stub", "?OTHERPAYCHECKGROUP"},
    {K::Button, "?STUBDETAILSETTINGSBUTTON", "Settings", "?OTHERPAYCHECKGROUP"},
    {K::Option, "?SYS:PRCHECKCOMPANYNAMEONSTUB", "Company Name on Check Stub", "?OTHERPAYCHECKGROUP"},
    {K::Radio, "?SYS:PRCHECKCOMPANYNAMEONSTUB:RADIO1", "Do Not Print Company Name",
     "?SYS:PRCHECKCOMPANYNAMEONSTUB"},
    {K::Radio, "?SYS:PRCHECKCOMPANYNAMEONSTUB:RADIO2", "Print Company Name", "?SYS:PRCHECKCOMPANYNAMEONSTUB"},
    {K::Radio, "?SYS:PRCHECKCOMPANYNAMEONSTUB:RADIO3", "Print Company Name and Address",
     "?SYS:PRCHECKCOMPANYNAMEONSTUB"},
    {K::Radio, "?SYS:PRCHECKCOMPANYNAMEONSTUB:RADIO4", "Print Address Only (Name is Pre-Printed)",
     "?SYS:PRCHECKCOMPANYNAMEONSTUB"},
    // Federal Taxes: the company's federal fields
    {K::Group, "?GENERALINFOGROUP", "General Information", "?TAB6"},
    {K::Prompt, "?SYS:FEDTAXID:PROMPT", "Federal ID", "?GENERALINFOGROUP"},
    {K::Entry, "?SYS:FEDTAXID", "", "?GENERALINFOGROUP", "@s12"},
    {K::Prompt, "?SYS:FEDERALTAX:PROMPT", "GL Withholding Account", "?GENERALINFOGROUP"},
    {K::Group, "?SOCIALSECURITYGROUP", "Social Security", "?TAB6"},
    {K::Prompt, "?SYS:SSDEDUCT:PROMPT", "Social Security Withheld", "?SOCIALSECURITYGROUP"},
    {K::Prompt, "?SYS:SSACCRUAL:PROMPT", "Social Security Accrued", "?SOCIALSECURITYGROUP"},
    {K::Group, "?MEDICAREGROUP", "Medicare", "?TAB6"},
    {K::Prompt, "?SYS:MCDEDUCT:PROMPT", "Medicare Deducted", "?MEDICAREGROUP"},
    {K::Prompt, "?SYS:MCACCRUAL:PROMPT", "Medicare Accrued", "?MEDICAREGROUP"},
    {K::Group, "?UNEMPLOYMENTGROUP", "Unemployment", "?TAB6"},
    {K::Prompt, "?SYS:FEDUNEMPACCT:PROMPT", "Unemployment Account", "?UNEMPLOYMENTGROUP"},
    {K::Check, "?SYS:PAYROLLTYPE", "Railroad Payroll", "?TAB6"},
    {K::Group, "?TIER2GROUP", "Tier II", "?TAB6"},
    {K::Prompt, "?SYS:T2DEDUCT:PROMPT", "Withheld", "?TIER2GROUP"},
    {K::Prompt, "?SYS:T2ACCRUAL:PROMPT", "Accrued", "?TIER2GROUP"},
    {K::Group, "?INCOMETAXGROUP", "Income Tax Withholding", "?TAB6"},
    {K::Check, "?SYS:ROUNDFEDERALTAX", "Round Federal Tax to the Nearest Dollar", "?INCOMETAXGROUP"},
};

// Pairs a radio button with the number its option stores. Without this table the stored number
// would have to follow the button's position, and for some options here it does not.
struct RadioValue {
    const char* radio;
    int value;
};
// Button order and stored value differ in places. For ?SYS:LOGEMPLOYEECHANGES the first button
// stores 1, the second 0 and the third 2; for ?SYS:SSONCHECK, "No SSN" is the last button but
// stores 0. Reordering the buttons on screen is harmless as long as the values here stay with
// their captions, because existing company records hold these numbers.
constexpr RadioValue kRadioValues[] = {
    {"?SYS:LOGEMPLOYEECHANGES:RADIO1", 1},
    {"?SYS:LOGEMPLOYEECHANGES:RADIO2", 0},
    {"?SYS:LOGEMPLOYEECHANGES:RADIO3", 2},
    {"?SYS:PRVACATIONONSTUB:RADIO1", 0},
    {"?SYS:PRVACATIONONSTUB:RADIO2", 1},
    {"?SYS:PRVACATIONONSTUB:RADIO3", 2},
    {"?SYS:PRSICKPAYONSTUB:RADIO1", 0},
    {"?SYS:PRSICKPAYONSTUB:RADIO2", 1},
    {"?SYS:PRSICKPAYONSTUB:RADIO3", 2},
    {"?SYS:SSONCHECK:RADIO1", 1},
    {"?SYS:SSONCHECK:RADIO2", 2},
    {"?SYS:SSONCHECK:RADIO3", 0},
    {"?SYS:PRCHECKPAYPERIODRANGE:RADIO1", 0},
    {"?SYS:PRCHECKPAYPERIODRANGE:RADIO2", 1},
    {"?SYS:PRCHECKCOMPANYNAMEONSTUB:RADIO1", 0},
    {"?SYS:PRCHECKCOMPANYNAMEONSTUB:RADIO2", 1},
    {"?SYS:PRCHECKCOMPANYNAMEONSTUB:RADIO3", 2},
    {"?SYS:PRCHECKCOMPANYNAMEONSTUB:RADIO4", 3},
};

// Controls that map straight onto one Systems field. ?PRPOSTINSUMMARY and the three ?LOC: check
// boxes are missing here on purpose: add_option_controls binds them by hand, since their stored
// form needs translating. The account and distribution entries are bound from their own tables
// below.
constexpr framework::FormField kFields[] = {
    {"?SYS:DEFAULTSTATE", "SYS:DEFAULTSTATE"},
    {"?PAYRATEDEFAULT", "SYS:PAYRATEDEFAULT"},
    {"?SYS:PRFORCECERTIFIEDDEFAULTS", "SYS:PRFORCECERTIFIEDDEFAULTS"},
    {"?SYS:TRACKPREMIUM", "SYS:TRACKPREMIUM"},
    {"?SYS:WARNDUPLICATESSN", "SYS:WARNDUPLICATESSN"},
    {"?SYS:LOGEMPLOYEECHANGES", "SYS:LOGEMPLOYEECHANGES"},
    {"?SYS:VACATIONTITLE", "SYS:VacationTitle"},
    {"?SYS:SICKTITLE", "SYS:SickTitle"},
    {"?SYS:PENSIONTITLE", "SYS:PensionTitle"},
    {"?SYS:POSTINSUMMARY", "SYS:POSTINSUMMARY"},
    {"?SYS:BREAKOUTBURDEN", "SYS:BREAKOUTBURDEN"},
    {"?SYS:OVERTIMESPREAD", "SYS:OVERTIMESPREAD"},
    {"?SYS:PRPRINTJCSUMMARY", "SYS:PRPRINTJCSUMMARY"},
    {"?SYS:ADJUSTSS", "SYS:ADJUSTSS"},
    {"?SYS:REGULARHOURLIMIT", "SYS:REGULARHOURLIMIT"},
    {"?SYS:CREATEAPINVOICE", "SYS:CREATEAPINVOICE"},
    {"?SYS:WARNUNPAIDCOMMISSION", "SYS:WARNUNPAIDCOMMISSION"},
    {"?SYS:TRANSFERPRFUNDS", "SYS:TRANSFERPRFUNDS"},
    {"?SYS:PRCHECKFILENAME", "SYS:PRCheckFilename", true},
    {"?SYS:PRVACATIONONSTUB", "SYS:PRVACATIONONSTUB"},
    {"?SYS:SHOWZEROVACATIONONSTUB", "SYS:SHOWZEROVACATIONONSTUB"},
    {"?SYS:PRSICKPAYONSTUB", "SYS:PRSICKPAYONSTUB"},
    {"?SYS:SHOWZEROSICKPAYONSTUB", "SYS:SHOWZEROSICKPAYONSTUB"},
    {"?SYS:SSONCHECK", "SYS:SSONCHECK"},
    {"?SYS:PRCHECKPRINTER", "SYS:PRCheckPrinter"},
    {"?SYS:PRCHECKPAYPERIODRANGE", "SYS:PRCHECKPAYPERIODRANGE"},
    {"?SYS:PRPRINTCHECKNUMBER", "SYS:PRPRINTCHECKNUMBER"},
    {"?SYS:PRCHECKCOMPANYNAMEONSTUB", "SYS:PRCHECKCOMPANYNAMEONSTUB"},
    {"?SYS:FEDTAXID", "SYS:FedTaxID"},
    {"?SYS:PAYROLLTYPE", "SYS:PAYROLLTYPE"},
    {"?SYS:ROUNDFEDERALTAX", "SYS:ROUNDFEDERALTAX"},
};

// General-ledger account entries: typed accounts must exist; the button opens the picker.
struct AccountEntry {
    // Name of the entry control. It also serves as the key under which the lookup is registered,
    // and take_completed passes it to look_up to check the account again on OK.
    const char* control;
    const char* field;
    // The picker button has a name of its own in each row, because these names do not follow from
    // the entry's name: ?SYS:PRDDCASH goes with ?CALLLOOKUP:DDCHECKING.
    const char* button;
    // The tab or group that holds both the entry and its button. It must already exist when the
    // rows are added, so it has to be a tab or appear in kOptionControls.
    const char* parent;
};
// Each row yields an entry, a button, a field binding and a lookup, and is checked once more
// before saving. A new account therefore needs a row here and, for its caption, a prompt in
// kOptionControls.
constexpr AccountEntry kAccounts[] = {
    {"?SYS:PRCHECKING", "SYS:PRChecking", "?CALLLOOKUP:PRCHECKING", "?TAB2"},
    {"?SYS:PRDDCASH", "SYS:PRDDCash", "?CALLLOOKUP:DDCHECKING", "?TAB2"},
    {"?SYS:WAGESPAYABLE", "SYS:WAGESPAYABLE", "?CALLLOOKUP:WAGESPAYABLE", "?TAB2"},
    {"?SYS:PRFUNDSOURCE", "SYS:PRFundSource", "?CALLLOOKUP:PRFUNDSOURCE", "?TAB3"},
    {"?SYS:FEDERALTAX", "SYS:FederalTax", "?CALLLOOKUP:FEDTAX", "?GENERALINFOGROUP"},
    {"?SYS:SSDEDUCT", "SYS:SSDeduct", "?CALLLOOKUP:SSWITH", "?SOCIALSECURITYGROUP"},
    {"?SYS:SSACCRUAL", "SYS:SSAccrual", "?CALLLOOKUP:SSACCR", "?SOCIALSECURITYGROUP"},
    {"?SYS:MCDEDUCT", "SYS:MCDeduct", "?CALLLOOKUP:MCWITH", "?MEDICAREGROUP"},
    {"?SYS:MCACCRUAL", "SYS:MCAccrual", "?CALLLOOKUP:MCACCR", "?MEDICAREGROUP"},
    {"?SYS:FEDUNEMPACCT", "SYS:FedUnempAcct", "?CALLLOOKUP:FUTA", "?UNEMPLOYMENTGROUP"},
    {"?SYS:T2DEDUCT", "SYS:T2Deduct", "?CALLLOOKUP:TIERIIWITH", "?TIER2GROUP"},
    {"?SYS:T2ACCRUAL", "SYS:T2Accrual", "?CALLLOOKUP:TIERIIACCR", "?TIER2GROUP"},
};

// Distribution entries: their button opens OfficeLookupPR in the mode given; the first 18 turn
// a lone "D" into "Distribute".
struct DistributionEntry {
    const char* control;
    const char* field;
    // Handed unchanged to DistributionLookup. The cost code rows use a lower-case "p" where the
    // pay rows use "P", so the case of the letter has to be kept when rows are copied.
    const char* mode;
    // True where a lone "D" is expanded after entry. The special pay rows have it false, so a "D"
    // typed there stays as typed.
    bool shortcut;
    const char* parent;
};
// The buttons need no column here because lookup_button derives their names. The order of the rows
// is the order in which the controls are created.
constexpr DistributionEntry kDistributions[] = {
    {"?SYS:PREMIUMEARNINGS", "SYS:PremiumEarnings", "O", true, "?TAB2"},
    {"?SYS:OFFICEACCRUALSFICA", "SYS:OfficeAccrualsFICA", "O", true, "?TAB2"},
    {"?SYS:OFFICEACCRUALSUNEMPLOYEMENT", "SYS:OfficeAccrualsUnemployement", "O", true, "?TAB2"},
    {"?SYS:OFFICEACCRUALSWORKCOMP", "SYS:OfficeAccrualsWorkComp", "O", true, "?TAB2"},
    {"?SYS:OFFICEACCRUALSLIABILITY", "SYS:OfficeAccrualsLiability", "O", true, "?TAB2"},
    {"?SYS:OFFICEACCRUALSMATCH", "SYS:OfficeAccrualsMatch", "O", true, "?TAB2"},
    {"?SYS:UNIONACCRUALSNONJOB", "SYS:UnionAccrualsNonJob", "O", true, "?TAB2"},
    {"?SYS:EQUIPMENTACCRUALSFICA", "SYS:EquipmentAccrualsFICA", "O", true, "?TAB2"},
    {"?SYS:EQUIPMENTACCRUALSUNEMPLOYMENT", "SYS:EquipmentAccrualsUnemployment", "O", true, "?TAB2"},
    {"?SYS:EQUIPMENTACCRUALSWORKCOMP", "SYS:EquipmentAccrualsWorkComp", "O", true, "?TAB2"},
    {"?SYS:EQUIPMENTACCRUALSLIABILITY", "SYS:EquipmentAccrualsLiability", "O", true, "?TAB2"},
    {"?SYS:EQUIPMENTACCRUALSMATCH", "SYS:EquipmentAccrualsMatch", "O", true, "?TAB2"},
    {"?SYS:FIELDACCRUALSFICA", "SYS:FieldAccrualsFICA", "F", true, "?TAB2"},
    {"?SYS:FIELDACCRUALSUNEMPLOYMENT", "SYS:FieldAccrualsUnemployment", "F", true, "?TAB2"},
    {"?SYS:FIELDACCRUALSWORKCOMP", "SYS:FieldAccrualsWorkComp", "F", true, "?TAB2"},
    {"?SYS:FIELDACCRUALSLIABILITY", "SYS:FieldAccrualsLiability", "F", true, "?TAB2"},
    {"?SYS:FIELDACCRUALSMATCH", "SYS:FieldAccrualsMatch", "F", true, "?TAB2"},
    {"?SYS:UNIONACCRUALS", "SYS:UnionAccruals", "F", true, "?TAB2"},
    {"?SYS:VACATIONPAY", "SYS:VacationPay", "P", false, "?SPECIALPAYGROUP"},
    {"?SYS:VACATIONPAY2", "SYS:VACATIONPAY2", "P", false, "?SPECIALPAYGROUP"},
    {"?SYS:VACATIONPAYCOSTCODE", "SYS:VACATIONPAYCOSTCODE", "p", false, "?SPECIALPAYGROUP"},
    {"?SYS:SICKPAY", "SYS:SICKPAY", "P", false, "?SPECIALPAYGROUP"},
    {"?SYS:SICKPAY2", "SYS:SICKPAY2", "P", false, "?SPECIALPAYGROUP"},
    {"?SYS:SICKPAYCOSTCODE", "SYS:SICKPAYCOSTCODE", "p", false, "?SPECIALPAYGROUP"},
    {"?SYS:PENSIONPAY", "SYS:PENSIONPAY", "P", false, "?SPECIALPAYGROUP"},
    {"?SYS:PENSIONPAY2", "SYS:PENSIONPAY2", "P", false, "?SPECIALPAYGROUP"},
    {"?SYS:PENSIONPAYCOSTCODE", "SYS:PENSIONPAYCOSTCODE", "p", false, "?SPECIALPAYGROUP"},
};

// Derives the button name from the entry name, so "?SYS:SICKPAY" gives "?SYS:SICKPAY:LOOKUP".
// Creating the button and registering its lookup both go through here, which keeps the two names
// equal.
std::string lookup_button(const char* control) {
    return std::string(control) + ":LOOKUP";
}

// Dialogs that edit the Systems buffer: store the screen, call, redisplay.
struct DialogButton {
    const char* button;
    // The name under which the dialog is found in ProcedureTable. It is a plain string, so the
    // compiler does not notice a misspelling.
    const char* procedure;
};
// take_option_accepted searches this table before its own branches, so a button listed here never
// reaches them. A dialog that needs a check before it opens or work after it closes belongs in a
// branch there instead.
constexpr DialogButton kDialogs[] = {
    {"?INVOICESETTINGS", "APInvoiceSetup"},
    {"?COLLATE", "SetupCopiesPR"},
    {"?STUBDETAILSETTINGSBUTTON", "UpdateCheckStubDetailSettings"},
    {"?SHIFTS", "BrowsePRShift"},
    {"?DIRECTDEPOSIT", "UPDATEDIRECTDEPOSITSETTINGS"},
    {"?MODIFYCHECK", "REPORTMANAGERCHECKSONLY"},
    {"?SETUPACCOUNTRECONCILIATION", "BROWSEACCOUNTRECONCILIATION"},
};

// Indexed by tab number minus one, in the order of the tabs: tab 6, Federal Taxes, reads element
// 5. Moving or adding a tab means changing this table, kTrainingTopics and the range checks that
// guard both.
constexpr std::array<const char*, 8> kHelpTopics{
    "html/SU_Payroll.htm",          "html/SU_Payroll.htm#Accounts",
    "html/SU_Payroll.htm#Postings", "html/SU_Payroll.htm#StandardDeductions",
    "html/SU_Payroll.htm#OtherPay", "html/SU_Payroll.htm#Federal",
    "html/SU_Payroll.htm#State",    "html/SU_Payroll.htm#Unions"};
// Same indexing as the help topics. The first slot only keeps the positions aligned, since
// ?TRAINING plays nothing on tab 1. Tabs 4 and 5 share one topic, and so do tabs 6 and 7.
constexpr std::array<const char*, 8> kTrainingTopics{"",        "SUPRAccounts", "SUPRPostings", "SUPRDed",
                                                     "SUPRDed", "SUPRTax",      "SUPRTax",      "SUPRUnion"};

// Check stocks whose copies and collation can be set.
bool collation_format(const std::string& format) {
    // Only the first four characters count, so "6139M" passes as "6139" and "Vellumark" passes as
    // "Vell". A shorter or empty format is no error: substr returns what there is and no code
    // matches.
    const std::string first4 = format.substr(0, 4);
    for (const char* code : {"6139", "6185", "6199", "Cust", "Clea", "Vell"})
        if (first4 == code) return true;
    return false;
}

// Check stocks that print timesheet details on a second stub: the first five characters,
// trailing blanks included.
bool stub_detail_format(std::string format) {
    // Brings the format to exactly five characters, cutting longer names and filling shorter ones
    // with blanks. "6185" becomes "6185 ", which differs from "6185M"; that is why both forms are
    // listed. Unlike collation_format, a fifth character that is not listed makes the format fail:
    // "6139X" has collation but no stub details.
    format.resize(5, ' ');
    for (const char* code :
         {"6185", "6185M", "6139", "6139M", "6199", "6199M", "6290", "6290m", "Magne", "Clean", "6130"}) {
        // The codes get the same padding as the format. Without it a four-character code such as
        // "6130" could never equal the five-character "6130 ".
        std::string padded = code;
        padded.resize(5, ' ');
        if (format == padded) return true;
    }
    return false;
}

}  // namespace

// Builds the window from the outside in. Children find their parent by its number, so the sheet
// comes first, then the tabs, then the controls on them. No record is read here; whatever depends
// on stored data waits for init.
UpdatePRSetup::UpdatePRSetup() : UpdateForm("UpdatePRSetup", Access_Systems(), "P926$QUICKWINDOW") {
    window_.title = "Payroll Setup Options";
    window_.add(K::Sheet, "?SHEET1");
    const char* tabs[] = {"General",
                          "Accounts && Accrual Distribution",
                          "Postings && Paychecks",
                          "Standard Deductions",
                          "Other Pay Types",
                          "Federal Taxes",
                          "State && Local Taxes",
                          "Unions"};
    // Names the tabs ?TAB1 to ?TAB8. The tables above refer to those names, and code that tests
    // selected_tab uses the same numbers, so the order of the captions is fixed by both.
    for (int i = 0; i < 8; ++i)
        window_.add(K::Tab, "?TAB" + std::to_string(i + 1), tabs[i], window_.number("?SHEET1"));
    add_option_controls();
    build_lists();
    build_federal();
    window_.add(K::Button, "?TRAINING", "");
    window_.add(K::Button, "?OK", "OK");
    window_.add(K::Button, "?CANCEL", "Cancel");
    window_.add(K::Button, "?HELP", "Help");
    set_ok("?OK");
    set_cancel("?CANCEL");
    set_help("?HELP", "html/SU_Miscellaneous_Payroll_2.htm");
    for (int k : {key::Insert, key::AltI, key::ShiftAltM}) window_.alerted_keys.push_back(k);
}

UpdatePRSetup::~UpdatePRSetup() = default;

// Turns the tables into controls, then binds them to Systems fields, then attaches the lookups.
// The three passes have to stay in that order, because binding and lookups refer to controls by
// name.
void UpdatePRSetup::add_option_controls() {
    for (const auto& spec : kOptionControls) {
        // A parent is looked up at the moment its child is added, so kOptionControls must list a
        // group or option before its members: ?PAYCHECKGROUP comes before ?SYS:SSONCHECK, which
        // comes before its radios. A row with no parent name gets 0.
        const int parent = spec.parent[0] ? window_.number(spec.parent) : 0;
        auto& c = window_.add(spec.kind, spec.name, spec.text, parent);
        c.picture = spec.picture;
    }
    // Entry first, button directly after it. The captions of these entries are separate prompts in
    // kOptionControls.
    for (const auto& a : kAccounts) {
        const int parent = window_.number(a.parent);
        window_.add(K::Entry, a.control, "", parent).picture = "@s12";
        window_.add(K::Button, a.button, "", parent);
    }
    for (const auto& d : kDistributions) {
        const int parent = window_.number(d.parent);
        window_.add(K::Entry, d.control, "", parent).picture = "@s14";
        window_.add(K::Button, lookup_button(d.control), "", parent);
    }
    // Runs after the radios exist and gives each its stored number. A radio added to
    // kOptionControls needs a row in kRadioValues too, or it is left without the value its option
    // should store.
    for (const auto& r : kRadioValues) control(r.radio).radio_value = Value(r.value);
    bind_fields(kFields);
    // The two tables hold more than the name pair a FormField needs, so their pairs are copied
    // into a list that bind_fields can take.
    std::vector<framework::FormField> more;
    for (const auto& a : kAccounts) more.push_back({a.control, a.field});
    for (const auto& d : kDistributions) more.push_back({d.control, d.field});
    bind_fields(more);
    // One lookup per account. find decides whether a typed account exists, position loads the
    // typed value into the GLM buffer for the picker, and picked reads the chosen account back out
    // of that same buffer. Nothing between the picker's return and picked may therefore disturb
    // GLM.
    for (const auto& a : kAccounts)
        add_lookup({.entry = a.control,
                    .find = [](const Value& v) { return AccountExists(v.as_text()); },
                    .picker = "BROWSEGLMASTER",
                    .picked = [] { return Value(GLM.Account.str()); },
                    .button = a.button,
                    .position = [](const Value& v) { GLM.Account = v.as_text(); }});
    for (const auto& d : kDistributions) {
        auto l = DistributionLookup(*this, d.control, lookup_button(d.control), d.mode);
        // The shortcut step is attached only to rows that ask for it. The lambda copies the two
        // name pointers rather than the loop variable d; they point at string literals in a
        // constant table, so they remain valid when the step runs long after this loop has ended.
        if (d.shortcut)
            l.after = [this, field = d.field, entry = d.control] {
                // a lone "D" stands for "Distribute"
                const std::string v = clip(primary().get(field).value_or(Value()).as_text());
                // Only the single letter, in either case, is expanded. "DX" or an account number
                // is left alone, and so is a field that already says "Distribute".
                if (v != "D" && v != "d") return;
                // The field is changed behind the control's back, so the entry has to be displayed
                // again, or the screen would go on showing the letter.
                primary().set(field, Value("Distribute"));
                window_.display(window_.number(entry));
            };
        add_lookup(std::move(l));
    }
    // This lookup has no find and no picker procedure; choose replaces them with a file dialog.
    add_lookup({.entry = "?SYS:PRCHECKFILENAME",
                .find = {},
                .button = "?LOOKUPFILENAME",
                .choose = []() -> std::optional<Value> {
                    // The dialog starts from the file name now stored. A cancelled dialog gives
                    // nullopt rather than an empty value, which keeps "no choice" apart from
                    // choosing a file.
                    framework::FileDialogRequest ask;
                    ask.title = "Select a Check Format";
                    ask.file = SYS.PRCheckFilename.clip();
                    ask.patterns = "Vellumark Reports|*.rpt|All Files|*.*";
                    const auto chosen = framework::file_dialog(ask);
                    if (!chosen) return std::nullopt;
                    return Value(*chosen);
                }});

    // The code is both the text shown and the value stored.
    auto& states = control("?SYS:DEFAULTSTATE");
    for (const char* s : kStates) states.items.push_back({s, Value(s)});
    control("?PAYRATEDEFAULT").items = {{"Job Wage Rate Table", Value(0)},
                                        {"Certified Craft Dictionary", Value(1)}};
    // Any stored code but 1 and 2 shows as the standard level; OK stores what is shown.
    auto& detail = control("?PRPOSTINSUMMARY");
    // The list order is for reading and is not the order of the codes: position 1 stores 1,
    // position 2 stores 0, position 3 stores 2. Code that has a position must go through items to
    // reach the code, as take_completed does.
    detail.items = {
        {"Summarize", Value(1)}, {"Standard Level of Detail", Value(0)}, {"High Level of Detail", Value(2)}};
    // Reading maps codes outside the list to 0, so a stored 3 selects "Standard Level of Detail"
    // instead of leaving the list with no match. Writing narrows to one byte, which is enough for
    // the three values offered.
    detail.bind(framework::bind(
        [] { return Value(SYS.PRPostInSummary == 1 || SYS.PRPostInSummary == 2 ? SYS.PRPostInSummary : 0); },
        [](const Value& v) { SYS.PRPostInSummary = static_cast<std::uint8_t>(v.as_int()); }));
    // The limits keep the hours between 0 and 999, which fits the three digits of the @n3b
    // picture.
    control("?SYS:REGULARHOURLIMIT").low = Value(0);
    control("?SYS:REGULARHOURLIMIT").high = Value(999);
    // The printer name is displayed but cannot be typed. Unticking ?LOC:SELECTPRINTER is what
    // empties it.
    control("?SYS:PRCHECKPRINTER").read_only = true;
    // These three boxes edit members, not Systems fields. init derives the members from the record
    // and take_completed packs the two stub boxes back into PRCheckStubFlags; the printer box has
    // no field of its own and is implied by whether a printer name is stored.
    control("?LOC:SELECTPRINTER").bind(framework::bind(select_printer_));
    control("?LOC:PREVAILINGWAGESONMULTIRATESTUB").bind(framework::bind(prevailing_on_stub_));
    control("?LOC:PRCHECKSTUBDETAIL").bind(framework::bind(detail_on_stub_));
}

// Loads the company record and prepares everything the window shows. The files are opened first,
// the record and the user are read next, then the base class starts the form, and only then are
// captions and states set from the data. The closing display is needed because those settings are
// made after UpdateForm::init.
int UpdatePRSetup::init() {
    for (auto* f : {&Access_GLMaster(), &Access_JCCODE(), &Access_PROther(), &Access_Systems(),
                    &Access_UserFile(), &Access_USERLOG()})
        (void)data::relate(*f).Open();
    auto& systems = Access_Systems();
    // Systems is read from its start and only the first record is taken. If there is none, the
    // buffer is cleared, so that the window opens on blank options, and systems_found_ tells save
    // to insert instead of update.
    systems.Set();
    systems_found_ = systems.Next() == data::Level::Benign;
    if (!systems_found_) systems.Clear();
    ensure_built_in_other_pay();
    // The key value has to be in the buffer before the fetch by USR_KEYUSERID. If the fetch fails,
    // the user is told and USR is emptied, so that the right read just below does not come from
    // leftovers of another record.
    USR.USERID = UserID.str();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) != data::Level::Benign) {
        data::ShowFailure(data::warning_error_text() + " Getting User Record");
        USR = {};
    }
    union_rights_denied_ = USR.SetupChangeRight == 0;
    // Step 16: the adjustment pay type of old versions goes.
    auto& other = Access_PROther();
    // Fetches the pay type by its description and deletes it through the relation manager. Not
    // finding it is the normal case and raises no message, so this can run at each opening.
    PRO.Description = "Social Security Withholding Adjustment";
    if (other.TryFetch(PRO_KEYDESCRIPTION) == data::Level::Benign) (void)data::relate(other).Delete();

    // Set before UpdateForm::init, so the form starts out changing a record even when no company
    // record exists. save switches to an insert for that one case.
    framework::global_request() = framework::ChangeRecord;
    const int rc = UpdateForm::init();
    // Sheet choices count from 1, which is why code that indexes a topic table with the tab
    // subtracts 1.
    control("?SHEET1").choice = 1;
    load_first_year();
    // The three check box members must be filled before set_dependent_controls and
    // set_stub_detail_rule run, because those read the members and not the record.
    select_printer_ = SYS.PRCheckPrinter.empty() ? 0 : 1;
    if (!select_printer_) SYS.PRCheckPrinter = "";
    // PRCheckStubFlags holds two switches as decimal digits: tens for prevailing wages, units for
    // timesheet details. A stored 10 gives 1 and 0, a stored 1 gives 0 and 1, and 11 gives both. A
    // digit other than 0 counts as on, so 20 also ticks the first box and would be written back as
    // 10.
    prevailing_on_stub_ = static_cast<std::uint8_t>((SYS.PRCheckStubFlags / 10) % 10 ? 1 : 0);
    detail_on_stub_ = static_cast<std::uint8_t>(SYS.PRCheckStubFlags % 10 ? 1 : 0);
    set_dependent_controls();
    SetRailroadLabels();
    // Passes false because opening the window must not alter the stored copies and collation, even
    // when the current format does not support them.
    set_collation(false);
    set_stub_detail_rule();
    set_vellumark();
    // These two row captions are chosen once, at opening. Ticking ?SYS:PAYROLLTYPE later runs
    // SetRailroadLabels but does not pass through here again.
    if (SYS.PAYROLLTYPE == 1) {
        control("?ROW:FICA").text = "RR Tax";
        control("?ROW:UNEMPLOYMENT").text = "RUIA";
    }
    control("?ROW:VACATIONPAY").text = SYS.VacationTitle.clip() + " Pay";
    control("?ROW:SICKPAY").text = SYS.SickTitle.clip() + " Pay";
    control("?ROW:PENSIONPAY").text = SYS.PensionTitle.clip() + " Pay";
    set_accrual_stub_captions();
    // Snapshot of the logged options that take_completed compares with on OK. It comes after the
    // adjustments init makes itself, so that those are not reported as changes by the user.
    before_ = LoggedOptionValues();
    window_.display();
    return rc;
}

// Closes the same six files that init opened, before the base class ends the form. Keep the two
// lists alike, so that each Open has its Close.
int UpdatePRSetup::kill() {
    for (auto* f : {&Access_GLMaster(), &Access_JCCODE(), &Access_PROther(), &Access_Systems(),
                    &Access_UserFile(), &Access_USERLOG()})
        (void)data::relate(*f).Close();
    return UpdateForm::kill();
}

// Makes sure the four pay types the payroll relies on by name are present. One pass over PROther
// notes which exist, and the missing ones are inserted afterwards, so the scan is not disturbed by
// new rows. A second run finds them all and inserts nothing.
void UpdatePRSetup::ensure_built_in_other_pay() {
    bool taxable = false, non_taxable = false, retained = false, reported = false;
    auto& other = Access_PROther();
    other.Set();
    while (other.Next() == data::Level::Benign) {
        // Descriptions are compared exactly, including case. The two tip types must also carry
        // TIPTYPE: a row merely named "Retained Tips" without it does not count as the built-in
        // one.
        const std::string d = PRO.Description.clip();
        taxable = taxable || d == "Taxable Other Pay";
        non_taxable = non_taxable || d == "Non-Taxable Other Pay";
        retained = retained || (d == "Retained Tips" && PRO.TIPTYPE);
        reported = reported || (d == "Reported Tips" && PRO.TIPTYPE);
    }
    auto insert = [&](const char* description, std::uint8_t kind, bool exempt, bool tips) {
        // The buffer still holds the last row read or inserted. Clearing it first keeps that row's
        // exemptions and settings out of the new one.
        other.Clear();
        // The new row needs its number before it is filled in. A failure is reported and skips
        // this pay type alone; the remaining ones are still tried.
        if (other.TryPrimeAutoInc() != data::Level::Benign) {
            data::ShowFailure(data::warning_error_text() + " AutoIncrementing PROther");
            return;
        }
        PRO.Description = description;
        PRO.TIMESHEETTYPE = kind;
        PRO.TIPTYPE = tips ? 1 : 0;
        // An exempt pay type is freed from all ten taxes and burdens listed. For the others the
        // flags stay as Clear left them.
        if (exempt)
            for (auto* flag : {&PRO.EXEMPTFEDTAX, &PRO.EXEMPTFUTA, &PRO.EXEMPTLIABILITY, &PRO.EXEMPTLOCALTAX,
                               &PRO.EXEMPTMEDICARE, &PRO.EXEMPTSDI, &PRO.EXEMPTSOCIALSECURITY,
                               &PRO.EXEMPTSTATETAX, &PRO.EXEMPTSUTA, &PRO.EXEMPTWCOMP})
                *flag = 1;
        if (other.TryInsert() != data::Level::Benign)
            data::ShowFailure(data::warning_error_text() + " Inserting PROther");
    };
    // Both tip types use the same timesheet type, 3, as taxable pay; only the non-taxable type
    // uses 4 and sets the exemptions.
    if (!taxable) insert("Taxable Other Pay", 3, false, false);
    if (!non_taxable) insert("Non-Taxable Other Pay", 4, true, false);
    if (!retained) insert("Retained Tips", 3, false, true);
    if (!reported) insert("Reported Tips", 3, false, true);
}

// Sets states only and leaves the redraw to the caller. It runs at opening and after each of the
// three check boxes it reads, so a new dependency on another box also needs that box named in
// take_option_accepted.
void UpdatePRSetup::set_dependent_controls() {
    control("?INVOICESETTINGS").disabled = SYS.CREATEAPINVOICE == 0;
    for (const char* c : {"?SYS:PRFUNDSOURCE:PROMPT", "?SYS:PRFUNDSOURCE", "?CALLLOOKUP:PRFUNDSOURCE"})
        control(c).disabled = SYS.TRANSFERPRFUNDS == 0;
    // The printer button and name vanish when no printer is specified, whereas the invoice and
    // fund controls stay visible but disabled.
    control("?SELECTPRINTER").hidden = select_printer_ == 0;
    control("?SYS:PRCHECKPRINTER").hidden = select_printer_ == 0;
}

// The titles are the company's own words, so the captions are rebuilt from them at opening and
// whenever one of the two entries is accepted. A vacation title of "PTO" gives "PTO Accrual
// Information on Check Stub".
void UpdatePRSetup::set_accrual_stub_captions() {
    control("?SYS:PRVACATIONONSTUB").text = SYS.VacationTitle.clip() + " Accrual Information on Check Stub";
    control("?SYS:PRSICKPAYONSTUB").text = SYS.SickTitle.clip() + " Accrual Information on Check Stub";
}

// Enables ?COLLATE for formats that support it. With reset_copies true, an unsupported format also
// sets the stored values back to one copy without collation. Going from "6199" with 3 copies to
// "6290" leaves 1 copy, and returning to "6199" does not bring the 3 back.
void UpdatePRSetup::set_collation(bool reset_copies) {
    const bool allowed = collation_format(SYS.PRCheckFormat.str());
    control("?COLLATE").disabled = !allowed;
    if (!allowed && reset_copies) {
        SYS.PRCheckCopies = 1;
        SYS.PRCHECKCOLLATE = 0;
    }
}

void UpdatePRSetup::set_stub_detail_rule() {
    const bool suits = stub_detail_format(SYS.PRCheckFormat.str());
    control("?LOC:PRCHECKSTUBDETAIL").disabled = !suits;
    // The settings button needs both a suitable format and the box ticked. The box itself keeps
    // its tick when the format stops suiting it; it is only disabled.
    control("?STUBDETAILSETTINGSBUTTON").disabled = !suits || detail_on_stub_ == 0;
}

void UpdatePRSetup::set_vellumark() {
    control("?SELECTCHECKFORMAT").text = "Select Check Format (" + SYS.PRCheckFormat.clip() + ")";
    // Compares the whole clipped name, unlike collation_format, which is content with the first
    // four letters. The file name controls appear for this exact format alone.
    const bool vellumark = SYS.PRCheckFormat.clip() == "Vellumark";
    for (const char* c :
         {"?SYS:PRCHECKFILENAME:PROMPT", "?SYS:PRCHECKFILENAME", "?LOOKUPFILENAME", "?MODIFYCHECK"})
        control(c).hidden = !vellumark;
}

int UpdatePRSetup::selected_tab() const {
    return window_.control(window_.number("?SHEET1")).choice;
}

// The dialogs work on the shared Systems buffer. update comes first, so that they see what has
// been typed but not yet stored; display comes last, so that the window shows what they changed.
// Without the first step the final display would overwrite the pending entries on screen.
void UpdatePRSetup::call_dialog(const char* procedure) {
    window_.update();
    (void)ProcedureTable::instance().call(procedure);
    window_.display();
}

// Gives the lists first refusal of an accepted control, then handles the add keys, and passes the
// rest to UpdateForm. The test of field() keeps events without a control away from
// take_list_event.
int UpdatePRSetup::take_event() {
    // Refusals and keys that must come before the lists' own handling.
    if (event() == event::Accepted && field() && take_list_event(field())) return framework::Notify;
    if (event() == event::AlertKey && (keycode() == key::Insert || keycode() == key::AltI)) {
        (void)press_add_of_tab();
        return framework::Notify;
    }
    return UpdateForm::take_event();
}

// The window's own options come first. Help is the exception that goes on to the base class: only
// its topic is chosen here, and that must happen before UpdateForm handles the button. The range
// test protects the array index when no tab is selected.
int UpdatePRSetup::take_accepted() {
    const int f = field();
    if (take_option_accepted(f)) return framework::Notify;
    if (f == window_.number("?HELP")) {
        const int tab = selected_tab();
        if (tab >= 1 && tab <= 8) set_help_topic(kHelpTopics[static_cast<std::size_t>(tab - 1)]);
    }
    return UpdateForm::take_accepted();
}

// Returns true when the control has been dealt with completely. Check boxes and entries do their
// side effects and then fall through to false, so UpdateForm still gives them its normal handling;
// the buttons return true.
bool UpdatePRSetup::take_option_accepted(int f) {
    for (const auto& d : kDialogs)
        if (f == window_.number(d.button)) {
            call_dialog(d.procedure);
            return true;
        }
    auto is = [&](const char* name) { return f == window_.number(name); };
    if (is("?SYS:CREATEAPINVOICE") || is("?SYS:TRANSFERPRFUNDS") || is("?LOC:SELECTPRINTER")) {
        // The stored name has to go when the box is cleared, because init decides from the name
        // alone whether the box is ticked. A name left behind would tick it again at the next
        // opening.
        if (is("?LOC:SELECTPRINTER") && !select_printer_) SYS.PRCheckPrinter = "";
        set_dependent_controls();
        window_.display();
    } else if (is("?LOC:PRCHECKSTUBDETAIL")) {
        set_stub_detail_rule();
    } else if (is("?SYS:VACATIONTITLE") || is("?SYS:SICKTITLE")) {
        set_accrual_stub_captions();
    } else if (is("?SYS:PAYROLLTYPE")) {
        SetRailroadLabels();
    } else if (is("?SELECTCHECKFORMAT")) {
        // FULLNAME and POSTTYPE are globals that carry the current choice to the procedure and the
        // new one back. The format goes out with "PR" in front, and what comes back is stored as
        // it is.
        FULLNAME = "PR" + SYS.PRCheckFormat.str();
        POSTTYPE = SYS.PRCheckFormatOption;
        (void)ProcedureTable::instance().call("SELECTCHECKFORMAT");
        // An empty name means nothing was chosen. Leaving here, before the record is touched,
        // keeps the former format together with its option, copies and collation.
        if (clip(FULLNAME).empty()) return true;
        SYS.PRCheckFormat = FULLNAME;
        SYS.PRCheckFormatOption = POSTTYPE;
        // All three calls read the new PRCheckFormat, so they must follow the assignment. True is
        // passed because the user has just changed the format, and copies set for the old one may
        // no longer apply.
        set_collation(true);
        set_vellumark();
        set_stub_detail_rule();
        window_.display();
        return true;
    } else if (is("?ALIGNMENT")) {
        // It writes the company record, so it is refused to read-only users as OK is.
        if (core::RefuseSetupReadOnly()) return true;
        window_.update();
        // The check is printed only if the record was stored, since save is what makes the options
        // on screen available outside this window. The window stays open afterwards, so an OK may
        // well follow as a second save.
        if (save()) (void)ProcedureTable::instance().call("PRINTALIGNMENTPRCHECK");
        return true;
    } else if (is("?ORDERFORMS")) {
        (void)core::OpenWebPage(kOrderFormsAddress, "the program");
        return true;
    } else if (is("?TRAINING")) {
        const int tab = selected_tab();
        if (tab >= 2 && tab <= 8) {
            // The span only points at topic, so this named value has to outlive the call; it is a
            // local for that reason.
            const Value topic(kTrainingTopics[static_cast<std::size_t>(tab - 1)]);
            (void)ProcedureTable::instance().call("PLAYTRAINING", std::span<const Value>(&topic, 1));
        }
        return true;
    } else if (is("?PAYINCREASES")) {
        // Two separate gates: the user must be allowed to change the setup and must also have the
        // right to view wage rates. Each refusal consumes the button, so GlobalPayIncrease is not
        // started.
        if (core::RefuseSetupReadOnly()) return true;
        if (!core::UserHasRight(&UserFileRecord::ViewWageRatesRight)) {
            message("User " + USR.UserName.clip() + " is not allowed to view or modify|" +
                        "employee wage rate information.",
                    "Insufficient Access Level", Icon::Information);
            return true;
        }
        (void)ProcedureTable::instance().call("GlobalPayIncrease");
        return true;
    }
    return false;
}

// Shift+Alt+M switches the editing of the federal table on and off, but only while tab 6, Federal
// Taxes, is in front. On other tabs the key is swallowed without effect. The mode is a global, and
// set_edit_look brings the controls into line with it.
int UpdatePRSetup::take_window_event() {
    if (event() == event::AlertKey && keycode() == key::ShiftAltM) {
        if (selected_tab() == 6) {
            FederalTableEditMode = FederalTableEditMode ? 0 : 1;
            set_edit_look(FederalTableEditMode != 0);
        }
        return framework::Benign;
    }
    return UpdateForm::take_window_event();
}

// The OK path: refuse, check the accounts, translate the screen values into the record, then save
// and log. Each failure returns Notify before close, so the window stays open with the user's
// entries.
int UpdatePRSetup::take_completed() {
    if (core::RefuseSetupReadOnly()) return framework::Notify;
    // an account left unknown when its picker was cancelled is not saved
    for (const auto& a : kAccounts)
        if (look_up(a.control) == framework::LookupResult::Refused) return framework::Notify;
    // A company that has chosen no state for new employees gets its own state as the default.
    if (SYS.DEFAULTSTATE.empty()) SYS.DEFAULTSTATE = SYS.STATE.str();
    // Refreshes the global copy of the option from the record. GLO.PAYROLLTYPE below gets the same
    // treatment.
    TRACKPREMIUM = SYS.TRACKPREMIUM;
    // choice counts from 1 and is 0 when nothing is selected; then the stored code is left as it
    // was. Choice 2 reads items[1], "Standard Level of Detail", and stores 0. The position itself
    // must not be stored, as it would give 2, the code for high detail.
    const auto& detail = control("?PRPOSTINSUMMARY");
    if (detail.choice > 0)
        SYS.PRPostInSummary = static_cast<std::uint8_t>(detail.items[detail.choice - 1].value.as_int());
    // The reverse of the split in init: prevailing wages count 10 and timesheet details 1. Both
    // ticked give 11, only the first gives 10, neither gives 0.
    SYS.PRCheckStubFlags =
        static_cast<std::uint8_t>(10 * (prevailing_on_stub_ ? 1 : 0) + (detail_on_stub_ ? 1 : 0));
    GLO.PAYROLLTYPE = SYS.PAYROLLTYPE;
    request = framework::ChangeRecord;
    // The log entries are worked out before saving but held back. Every failing path below
    // discards them, and Flush comes only after the commit, so the log does not tell of changes
    // that were not stored.
    core::PendingUserLog log(kOptionsArea);
    for (const auto& action : OptionChangeActions(before_)) log.Add(action);
    {
        // The company record and the federal year's figures stand together or not at all.
        data::UnitOfWork work({&Access_Systems(), &Access_PRTAXYR()});
        if (!work) {
            log.Discard();
            return framework::Notify;
        }
        // The year's figures go first. If they fail, the company record has not been written yet.
        // All the returns in this block leave before Commit succeeds.
        if (!save_tax_year()) {
            data::ShowFailure(clip(data::error()) + " Saving PRTAXYR|Nothing was saved.");
            log.Discard();
            return framework::Notify;
        }
        if (!save()) {
            log.Discard();
            return framework::Notify;
        }
        if (work.Commit() != data::Level::Benign) {
            data::ShowFailure(clip(data::error()) + " Saving Systems|Nothing was saved.");
            log.Discard();
            return framework::Notify;
        }
    }
    log.Flush();
    close(framework::RequestCompleted);
    return framework::Benign;
}

// Stores the Systems record, by insert the first time if init found none. Both ?ALIGNMENT and OK
// come through here, so it has to work more than once while the window is open.
bool UpdatePRSetup::save() {
    if (systems_found_) return UpdateForm::save();
    // A company without its record yet gets one.
    request = framework::InsertRecord;
    const bool ok = UpdateForm::save();
    // The request goes back to change even if the insert failed, because the rest of the form
    // works on that basis.
    request = framework::ChangeRecord;
    // After a successful insert the next save must update the new record; without this, printing
    // an alignment check and then pressing OK would insert the company twice. After a failed
    // insert the flag stays false, so the next attempt inserts again.
    systems_found_ = ok;
    return ok;
}

}  // namespace qal::setup

using qal::setup::UpdatePRSetup;
QALPR_WINDOW(UpdatePRSetup, Form);
